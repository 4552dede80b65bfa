// The component that every unit in a scene carries.
#pragma once

#include <string>

#include "app/tools/client_const_define.h"
#include "app/tools/game_define.h"
#include "base/math.h"
#include "engine/core/component.h"
#include "net/transport/obj_id.h"

namespace kage {

class AnimatorComponent;
class AutoFightComponent;
class BuffComponent;
class FSMComponent;
class WeaponComponent;
class GameSceneObj;

class IUnitObject : public Component {
public:
    void RotationXZ(float x, float z);

    // Another player.
    PROPERTY bool IsPlayer() const;
    // The local player is its master.
    PROPERTY bool MasterRole() const;
    PROPERTY Vector3 Position() const;

    // Its object on the server.
    Shared<GameSceneObj> DataObject;
    ObjID Ident;
    int Level = 0;

    void OnRoleTitleChange(Shared<GameSceneObj> sceneObj);
    std::string Name;
    int64_t RGuid = 0;
    int Job = 0;
    int Sex = 0;
    Ref<SceneObject> ModelObject;
    Ref<SceneTransform> LookAtPoint;
    Ref<kage::AutoFightComponent> AutoFightComponent;
    Ref<kage::BuffComponent> BuffComponent;
    Ref<kage::WeaponComponent> WeaponComponent;
    Ref<kage::AnimatorComponent> AnimatorComponent;
    Ref<kage::FSMComponent> FSMComponent;

    // ---- State that the mover reads and writes

    // No data object, or the server says dead.
    PROPERTY bool IsDead() const;
    // The server "Script".
    PROPERTY std::string Script() const;
    PROPERTY bool isCarryState() const;
    // Plain flags until the unit base's own versions, which also tell the server of a path, take their place.
    PROPERTY bool IsMoving() const { return mIsMoving; }
    void SetIsMoving(bool moving) { mIsMoving = moving; }
    PROPERTY bool IsFindingPath() const { return mIsFindingPath; }
    void SetIsFindingPath(bool finding) { mIsFindingPath = finding; }
    bool IsNpc = false;
    bool IsCopy = false;
    bool IsDestroyed = false;
    bool IsEmptyRes = false;
    bool IsAnimatorMoving = false;
    bool IsTransfer = false;
    bool mIsArrow = false;
    bool mIsCarrier = false;
    bool isLiftState = false;
    bool isLinkHideStatus = false;
    bool mIsStop2Motion = false;
    bool mIsFastRun = false;
    int isHandStand = 0;
    int mSocialActionId = 0;
    int64_t mFollowGuid = 0;
    float MoveSpeed = 0;
    float JumpStep1Speed = 0;
    float JumpStep1SpeedAdd = 0;
    float JumpStep2Speed = 0;
    float JumpStep2SpeedAdd = 0;
    float JumpSpeed = 0;
    float JumpSpeedAdd = 0;
    Quaternion targetRotation;
    GameDefine::MoveType mMoveType = GameDefine::MoveType::NONE;
    ClientConstDefine::MOTION_MODE CurrentMotionMode = ClientConstDefine::MMODE_STOP;

    // ---- Operations that the mover calls

    virtual void ShowModel(bool show);
    virtual void DestroyObject();
    void OnMoving(int imode, float orient, Vector3 vecDest, float speed, float jumpSpeed);
    void Stop();
    void VertifyMove();
    void Turn2Target(Vector3 pos);
    bool CantMove();
    bool CanBeMove();
    bool CantRotate();
    void BreakCarryAction();
    void CollectQuickRunEffect();

private:
    bool mIsMoving = false;
    bool mIsFindingPath = false;
};

}  // namespace kage
