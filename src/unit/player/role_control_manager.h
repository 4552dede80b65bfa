// Turns the player's keys and stick into the steps, turns and movement actions of the local player's unit, and reports
// its moves and stops to the server, which owns every position.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/annotations.h"
#include "base/list.h"
#include "base/math.h"
#include "engine/core/manager.h"
#include "net/transport/obj_id.h"

namespace kage {

struct RayHit;

class RoleObject;

class RoleControlManager : public Manager<RoleControlManager> {
public:
    // --- The tick and its windows (role_control_manager.cpp) ---
    // Once a frame, after the unit registry.
    void OnUpdate();
    // Ignores input for `frame` frames; a shorter request never cuts a longer remainder, an equal one restarts it.
    void SetUnControl(int frame);
    // The same for turning.
    void SetUnRotate(int frame);
    // No input-free frames are left.
    PROPERTY bool ClientControl() const { return mUnControlIndex >= mUnControlCount; }
    PROPERTY bool ClientUnRodate() const { return mUnRotateIndex >= mUnRotateCount; }
    PROPERTY bool LockMove() const { return mLockMove; }
    void SetLockMove(bool locked) { mLockMove = locked; }

    // --- Reading input and stopping ---
    void InputUpdate();
    void NormalStop();
    void ArrowStop();
    // Ends a social action that moving breaks; false when none ran.
    bool StopSocialcontact();
    // These do nothing.
    void StopRoleControl() {}
    void StateUpdate() {}

    // --- Moving and turning (role_control_manager_move.cpp) ---
    void NormalMove();
    // A bow walk toward `degree` (as StickAngle gives it) without turning, with one of the eight walk actions.
    void ArrowMove(float degree, const std::string& action);
    void WindTargetMove(float degree);
    // The walk action of the bow for a stick direction; "" without a camera.
    std::string GetQuadrantAction(float x, float y);
    // Riding a carrier: forward or backward along its facing, turning toward the stick unless it points behind.
    Vector3 GetCarrierNextPos();
    // The stick's direction in the world as the camera sees it, for a jump's flight; zero without input or camera.
    Vector3 GetJoyStickForward();
    // Turns the unit by mRotateAngle a frame toward the side of the stick.
    void JoyStickAutoRotate(float x, float y);
    void RotateXZImmediately();
    void RotateXZLerpXY(float x, float y);
    void RotateXZLerpZW(float z, float w);
    // A released skill faces the stick at once.
    void SkillRotateXZImmediately();
    Quaternion GetRotation(float x, float z);
    int GetQuadrantZW(float x, float y);
    int GetLeftOrRightRotation(float x, float y, float x1, float y1);

    // --- Reports to the server (role_control_manager_server.cpp) ---
    // A wind-target step.
    void SendPosition2Server(Vector3 target);
    // A bow-walk step in the mode of its action.
    void SendPosition2Server(Vector3 target, std::string_view atkaction);
    // The mover's step upload, on the frames that GlobalData::SendPosFrame allows.
    void SendPosition2Server(Vector3 curr, Vector3 target, float speed, float rotateSpeed);
    void SendStop2Server();
    void SendRunAtkStop2Server();
    void SendArrowCarryStop2Server();
    void SendStopChuangong();

    // --- Touch picking and grass (role_control_manager_pick.cpp) ---
    // A tap on the scene: a click on an NPC (events 70 and 71), another player's information (74) or a statue (181).
    void RayCastUnit();
    // The press of a tap on the scene: where its ray ran as the camera stood then. A tap whose ray at its release meets
    // no unit, the camera having swung on meanwhile (a follow that turns after the player, a few degrees a frame on a
    // slow client), picks with this one instead: the player tapped what he saw as he pressed.
    NO_SCRIPT void TapPressed();
    // After another player's information was shown: the lock frames show the lock target again.
    void CheckOtherPlayerInfo();
    // Tells the grass shaders where the player stands and how strongly the grass bends.
    void Update_InteractiveGrass();

    // The local player's unit, taken on the first tick that finds it missing.
    Ref<RoleObject> mRole;
    // Where the unit's location handlers last put it.
    Vector3 mRolePrePos;
    // This frame's input: keyboard horizontal and vertical, then stick horizontal and vertical.
    Vector4 mOffset;
    // The same, sampled for a released skill.
    Vector4 mSkillOffset;
    // The point that the current step walks to, and its offset from the unit before the step.
    Vector3 mNextTargetPos;
    float mTempX = 0;
    float mTempZ = 0;
    // The player steers the unit.
    bool mIsMoving = false;
    // Cleared whenever steering starts.
    bool mIsSelectCopy = false;
    // The run speed that steps use and reports carry, from the unit's "MoveSpeed".
    float mMoveSpeed = 0;
    // The walk speed of bow walks and wind-target steps: "WalkSpeed" plus "WalkSpeedAdd".
    float mAtkBackSpeed = 0;
    // The speed reported with backward bow walks; only scripts set it.
    float mBackMoveSpeed = 0;
    // The stick turns the unit instead of moving it, while a rotating skill step runs.
    bool mJoystickPress = false;
    // Reversed controls.
    bool mDirectionRevert = false;
    // Movement input is held.
    bool mIsPress = false;
    // Set by the combat screen as it releases a skill; the next input frame ignores the input.
    bool mPrepareSkill = false;
    // The server moves the unit; input waits.
    bool mPassiveMove = false;
    // Touch picking: the NPC of the last tap that hit anything (at most one), its players and statues, and both.
    List<ObjID> mRayNpc;
    List<ObjID> mRayPlayer;
    List<ObjID> mRayTotal;
    // The ray of the pressed tap (TapPressed), until its release has picked.
    std::optional<Ray> mTapPressRay;
    // The other player whose information a single tap showed last; cleared when the lock frames come back.
    ObjID mShowOtherPlayerID;
    // How far the grass bends, 0 to 0.5, and the id of its shader vector once looked up.
    float influence_interactiveGrass = 0;
    int playerWPosPropId_interactiveGrass = -1;
    // The no-input and no-turn windows: frames counted and frames asked for.
    int mUnControlIndex = 0;
    int mUnControlCount = 0;
    int mUnRotateIndex = 0;
    int mUnRotateCount = 0;
    // Idle frames that NormalStop has counted, and after how many it stops the unit outright.
    int indexWSAD = 0;
    int maxWSAD = 5;
    // BreakAutoPath has been raised for the current press.
    bool mBreakAutoFindDispatched = false;
    // The last inputs of GetLeftOrRightRotation.
    Vector2 mRoleVec2;
    Vector2 mJoyVecR2;
    // Degrees a frame that the stick turns the unit while it turns instead of moving.
    int mRotateAngle = 2;
    // A bow-walk stop has gone out for the current movement.
    bool mAtkStopSended = false;

private:
    // The units that the hits of a tap's ray pick, into mRayNpc and mRayPlayer, and what the picked raise.
    void CollectPicked(const List<RayHit>& hits);
    void RaisePicked();
    void OnCreated() override;

    // Samples the keyboard and the main stick into `into`.
    static void SampleInput(Vector4& into);
    // The keyboard pair when it is given, else the stick's; false with neither.
    static bool GivenPair(const Vector4& input, Vector2& pair);
    // The pair with reversal, and the step of a bow walk or wind-target move.
    Vector2 Primed(Vector2 pair) const { return mDirectionRevert ? -pair : pair; }
    // Steps 5 and 6 of a step: the mover's answer, or the unit's own position while a boss blocks it.
    Vector3 StepTarget(Vector3 direction);
    Vector3 CameraDirection(float degrees) const;
    void RaiseStickAngle(float z, float w);
    // The facing of a stop, turning the unit no further when it rides, lifts or hides what it carries.
    float StopFacing();

    bool mLockMove = false;
};

}  // namespace kage
