// Drives the one game camera of a game scene: it follows, turns and zooms around the player's unit after every frame,
// frames a boss in lock-on, and hands the camera to animations and screen effects. Its state is grouped by topic in the
// structs that it derives from; scripts see their fields as its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/any.h"
#include "base/delegate.h"
#include "base/list.h"
#include "base/math.h"
#include "camera/body_near_camera.h"
#include "camera/camera_anim_state.h"
#include "camera/camera_boss_framing.h"
#include "camera/camera_follow_state.h"
#include "camera/camera_rig.h"
#include "camera/camera_screen_fx.h"
#include "camera/camera_settings.h"
#include "camera/camera_touch_state.h"
#include "camera/camera_tuning.h"
#include "camera/units_in_sight.h"
#include "common/interfaces/i_camera_manager.h"
#include "engine/core/manager.h"
#include "engine/core/routine.h"
#include "scene/scene_mode.h"

namespace kage {

class Camera;
struct RayHit;
class IUnitObject;
class LensFlare;
class SceneObject;
class RoleObject;
class SceneTransform;

class CameraManager : public Manager<CameraManager>,
                      public ICameraManager,
                      public CameraRig,
                      public CameraSettings,
                      public CameraTuning,
                      public CameraFollowState,
                      public CameraTouchState,
                      public CameraBossFraming,
                      public CameraAnimState,
                      public CameraScreenFx {
public:
    using Interface = ICameraManager;
    NO_SCRIPT bool EnableImageEffects(bool on) override;

    // --- Set-up, when a game scene is entered (camera_manager.cpp) ---
    void Init(Ref<RoleObject> role, Ref<Camera> camera, CameraMode mode);
    // Loads the camera table's row of a mode into the camera. Without a row or a camera everything keeps its value.
    void SetCameraConfig(CameraMode mode, bool reset);
    // Puts the camera behind the player's unit at the default distance.
    void InitCameraPosition();
    void SetCopySceneDistanceAdd(SceneMode mode);
    float GetDefaultLengthcoefficient() const;
    // The first camera on an object named "GameSceneCamera(Clone)", else the main camera.
    static Ref<Camera> FindMainCamera();
    // The game camera's transform, cached: the last known one comes back once the camera is gone.
    PROPERTY Ref<SceneTransform> mCurrentCamerTransform();
    // Ignores the value and caches the camera's transform again.
    void SetmCurrentCamerTransform(Ref<SceneTransform> ignored);

    // --- Modes ---
    static bool CheckCameraMode(CameraMode mode) { return mode >= CameraMode_25DLock && mode <= CameraMode_LockTarget; }
    void ChangeCameraMode(CameraMode mode, bool restDirect) override;
    // Aims the camera behind the player and turns auto-follow off.
    void SetDefault();

    // --- Actions and zoom ---
    PROPERTY CameraAction CameraAct() const { return mCameraAction; }
    // Follows the rules of the actions; nothing changes while the dressing room is open, and leaving the dressing
    // room's action turns the camera back behind the player.
    void SetCameraAct(CameraAction action);
    PROPERTY CameraAction LastAction() const { return mLastAction; }
    // Sets the target zoom factor from the action.
    void UpdateZoom();
    void UpdateAndResetCameraAction(float destPoint) { mLengthcoefficient = destPoint; }
    PROPERTY float finalAttackDistance() const;
    PROPERTY float finalFarDistance() const;
    // Pinch or scroll zoom; a positive `f` brings the camera closer.
    void SetCameraSize(float f);

    // --- Settings and state (camera_manager.cpp) ---
    PROPERTY bool SetAutoPathZoomIn() const { return mSetAutoPathZoomIn; }
    void SetSetAutoPathZoomIn(bool on) { mSetAutoPathZoomIn = on; }
    PROPERTY bool SetPathAutoRotate() const { return mSetPathAutoRotate; }
    void SetSetPathAutoRotate(bool on) { mSetPathAutoRotate = on; }
    PROPERTY bool SetFightAutoZoomOut() const { return mSetFightAutoZoomOut; }
    void SetSetFightAutoZoomOut(bool on) { mSetFightAutoZoomOut = on; }
    PROPERTY bool SetBossAutoZoomOut() const { return mSetBossAutoZoomOut; }
    void SetSetBossAutoZoomOut(bool on) { mSetBossAutoZoomOut = on; }
    PROPERTY bool SetLockBoss() const { return mSetLockBoss; }
    void SetSetLockBoss(bool on) { mSetLockBoss = on; }
    // False while auto mode is on, whatever the setting.
    PROPERTY bool SetSmartRotate() const { return mSetSmartRotate && !mInAutoMode; }
    void SetSetSmartRotate(bool on) { mSetSmartRotate = on; }
    PROPERTY bool SetHorzRotate() const { return mSetHorzRotate; }
    void SetSetHorzRotate(bool on) { mSetHorzRotate = on; }
    PROPERTY bool SetMultFiguresZoom() const { return mSetMultFiguresZoom; }
    void SetSetMultFiguresZoom(bool on) { mSetMultFiguresZoom = on; }
    PROPERTY bool SetVertRotate() const { return mSetVertRotate; }
    void SetSetVertRotate(bool on) { mSetVertRotate = on; }
    PROPERTY bool SetPvpSkillCamera() const { return mPvpSkillCamera; }
    void SetSetPvpSkillCamera(bool on) { mPvpSkillCamera = on; }

    // Auto-follow. Turning it on also makes the current rotation the desired one and starts auto rotation.
    PROPERTY bool mSmooth() const { return bmooth; }
    void SetmSmooth(bool smooth);
    PROPERTY bool AutoRotate() const { return mIsAutoRotate; }
    void SetAutoRotate(bool on) { mIsAutoRotate = on; }
    // Leaving auto mode returns to the Normal action; outside a reset it also switches auto-follow.
    PROPERTY bool InAutoMode() const { return mInAutoMode; }
    void SetInAutoMode(bool on);
    PROPERTY bool InRestCamera() const { return mInRestCamera; }
    void SetInRestCamera(bool on) { mInRestCamera = on; }
    PROPERTY bool SmartRotate() const { return mSmartRotateFlag; }
    void SetSmartRotate(bool on) { mSmartRotateFlag = on; }
    PROPERTY bool SmartRotateLeft() const { return mSmartRotateLeft; }
    void SetSmartRotateLeft(bool on) { mSmartRotateLeft = on; }
    PROPERTY bool IsCameraAnimation() const { return mIsCameraAnimation; }
    void SetIsCameraAnimation(bool on) { mIsCameraAnimation = on; }
    PROPERTY bool InQte() const { return mInQte; }
    void SetInQte(bool on) { mInQte = on; }
    // The player's unit hangs upside down at its climbing point; hanging also holds the rotation until arrival.
    PROPERTY bool Hang() const { return mUseHang; }
    void SetHang(bool hang);
    // Any side but LookAtAuto is applied at once.
    PROPERTY LookAtSide LookSide() const { return mLookSide; }
    void SetLookSide(LookAtSide side);
    // Restarts the blend back into following; scripts write it as a property.
    PROPERTY bool turnToFollow() const { return mTurnToFollow; }
    void SetturnToFollow(bool on);
    // Ending it goes back to LookAtAuto and the saved auto rate.
    PROPERTY bool InAutoFindPath() const { return mAutoFindPathing; }
    void SetInAutoFindPath(bool on);
    // The distance band of the linear catch-up, read from "CameraFollowDistance" while it is (0, 0).
    PROPERTY Vector2 QMDistance();
    // Suspends or resumes the per-frame camera work.
    void StopFollow(bool stop) { InActAnimation = stop; }

    // --- Culling layers and the dressing room ---
    void CameraCullLayer(std::string_view layerName, bool show);
    void FashionHideAllUnit();
    void FashionShowAllUnit();
    void ChangeFahionCameraMode();

    // --- Utilities ---
    void SetCameraFOV(float fov);
    // Whether a world point is on screen, edges included, and ahead of the camera.
    bool IsInCameraView(Vector3 pos) const;
    // Copies the day-to-rain blend of the colour lookup.
    static void CopyUserLutData(Ref<Camera> src, Ref<Camera> dest);
    // Turns the camera toward a unit while the horizontal-rotation setting is on.
    void CameraForwardFocusTarget(Ref<IUnitObject> unit);
    // These do nothing.
    void OnUpdate() {}
    void CameraBlur(bool /*blur*/) {}
    void ResumeFocus() {}
    void DBClickRoundCamera() {}

    // --- Follow, rotation and zoom (camera_manager_follow.cpp, camera_manager_touch.cpp) ---
    // After all frame updates, so that the camera follows units that have already moved.
    void OnLateUpdate();
    // The share of the player's body that is drawn, 1 whole, less as the follow camera comes near him
    // (body_near_camera.h).
    PROPERTY float BodyFade() const { return mBodyNearCamera.Fade(); }
    // The share of another unit's body that is drawn, 1 whole, less while it stands between the lens and the player
    // (units_in_sight.h).
    float UnitFade(Ref<IUnitObject> unit) const { return mUnitsInSight.FadeOf(unit); }
    // Whether the camera is at least 1 degree away from where a reset would turn it.
    bool NeedResetCamera();
    // Turns the camera behind the player at the reset rate, under auto-follow; risen over him or swung aside by a
    // wall at his back, to the heading nearest behind him from which it stands clear of him.
    void ResetCamera();
    void ResetCameraDir();
    void CancelRotate();
    // A high view: the desired rotation takes the pitch 50.
    void SetCameraHeadTop();
    void FightEndBegin();
    void FightEndFinish();
    void OnFightOverRolePos();
    // The camera pad's touch start, end and move.
    void CameraMoveStart();
    void CameraMoveEnd();
    void CameraRotation();
    // A drag on a model preview, in drag units.
    void CameraRotation(float deltax, float deltay);
    // The role-birth glide, on scene initialisation and on the player's relocation.
    void StartCameraInitAnimation();

    // --- Lock-on and boss framing (camera_manager_lock.cpp) ---
    // Loads the framing values of a boss camera id from "BossCamera_Param_<id>".
    void SetBossCameraConfig(int id);
    // Puts the camera behind the player's unit, after the server has relocated it.
    void SetLockTargetLookReset();
    // 0 without a boss, else its blocking distance.
    float GetBossCameraDis() const;
    // False while the player stands within the blocking distance of a colliding boss and faces it.
    bool GetBossCameraCanMove() const;

    // --- Camera animations (camera_manager_anim.cpp, camera_manager_rig.cpp) ---
    // Each start takes "row id,frames": the camera sits in the row's rig for frames / the target frame rate seconds
    // (30 frames a second when the engine sets no rate), and IsCameraAnimation holds meanwhile.
    // The skill camera animation of a unit, around it.
    void StartCameraAnimation(std::string param, Ref<IUnitObject> unit);
    // The slow turn around a boss that has just died.
    void StartBossDieCameraAnimation(std::string param, Ref<IUnitObject> unit);
    // The same as StartCameraAnimation, attached to a transform rather than a unit.
    void StartTransCameraAnimation(std::string param, Ref<SceneTransform> trans);
    // A rig at the world origin, with the head-up displays hidden until it ends.
    void StartSceneCameraAnimation(std::string param);
    // The end timers. Their arguments are the marker ("SceneCamera" or empty) and the ident that armed them, so that
    // a late timer never ends an animation that came after its own.
    void OnTimerCameraAnimationEndEvent(const List<Any>& args);
    void OnBossDieTimerCameraAnimationEndEvent(const List<Any>& args);
    // Ends the running camera animation when the unit of that id started it.
    void EndCamera(std::string ident);
    void EndBossDieCamera(std::string ident);
    // Clears the camera animation if one runs.
    void EndAnimCamera();
    // Puts the camera back, switches its wall probe on and forgets the animation, its rig and its end timer.
    void ClearCameraAnimation();
    // Takes the camera out of whatever rig holds it, and destroys that rig when it is the animation's.
    void BreakOtherCameraAnimation();
    void StopAllCameraAnimation();
    // Stops and drops the role-birth glide.
    void StopCameraAnim();
    // Parents the camera to the child `childName` of the rig `go`; with no `go`, takes it back out of the rig.
    // `rotate` 1 turns it about to face the rig's front.
    void ChangeParent(Ref<SceneObject> go, std::string childName, bool follow, float fov, int rotate);
    // Parents the camera onto one transform, keeping its pose to restore.
    void ChangeParent(Ref<SceneTransform> trans, float fov);
    NO_SCRIPT void LoadSkillCameraComplete(const Any& asset, const Any& row);
    bool GetInActAnimation() const { return InActAnimation; }

    // --- Dialogue focus and the role-creation camera (camera_manager_focus.cpp, camera_manager_create.cpp) ---
    // A focus holds the camera where it put it (InActAnimation) and shows the "Talk" layer in place of the monsters,
    // players, head-up displays and effects. A config id that finds no unit, 0 among them, ends the focus.
    // `offset` is in camera space (x right, y up, z forward) around the NPC nearest to the player; with
    // `firstUseCameraPoint` the NPC's talk camera point frames it instead.
    void FocusNPC(int64_t configId, Vector3 offset, Vector3 offsetRetate, bool lookatNpc, bool firstUseCameraPoint);
    void FocusNPCByWorldPositon(int64_t configId, Vector3 position, Vector3 rotation, bool lookatNpc);
    // The same around the player, whose talk camera point always frames it when there is one; `focus` false ends it,
    // leaving the "Player" layer shown.
    void FocusPlayer(bool focus, Vector3 offset, Vector3 offsetRetate, bool lookatNpc);
    // Puts the camera at the target plus `offset` in world axes, changing no flag and no layer.
    void FocusTarget(Ref<SceneTransform> target, Vector3 offset, Vector3 rotation);
    void SetOneNpcLayer(int64_t configId, std::string layerName);
    // Every NPC on `oldLayerName` whose script is `script` (any with an empty one) goes to `layerName`.
    void SetAllCanSeeNpcLayer(std::string script, std::string oldLayerName, std::string layerName);
    void SetPlayerLayer(std::string layerName);
    // Turns the hanging camera upside down.
    void UpSideDown(bool val);
    // Puts the camera at the last shot of a story that asks for it.
    void SynchronousCGCamera(int storyID);
    // Flies the role-creation camera to a pose over `duration` seconds, then calls `func`.
    void MoveCreateCamera(Ref<SceneObject> camera, Vector3 target, Vector3 roation, float duration,
                          Delegate<void()> func);
    // Flies it along the authored glide "CameraGlide_<startPos>_<endPos>", then calls `func`.
    void MoveCreateCamera(Ref<SceneObject> camera, int startPos, int endPos, Delegate<void()> func);
    NO_SCRIPT void LoadMoveResComplete(const Any& asset, const Any& camera);

    // --- Screen effects (camera_manager_fx.cpp) ---
    // Each switch that turns an effect on acts only at the quality "High" and with a current camera. The effects are
    // added to the camera's object on first use; radial blur, inversion and grey stay there and are only enabled and
    // disabled, the cracked glass and the blood are removed once they end. Frame counts are whole frames.

    // The black mask of the camera's child "PreviewCamera": fades in to `endValue` (0 to 255), holds, fades out.
    void ShowPreview(int fadeIn, int fadeout, int stay, int endValue);
    // Holds the mask for the stay frames of the last start, then fades it out in about 15 frames.
    void EndPreview();
    // The scene's sky goes dark for `fadeIn` + `fadeOut` + `stay` frames; IsBlackScene holds meanwhile.
    void StartBlackSkyBox(int fadeIn, int fadeOut, int stay, int endValue);
    // Arms the sky-box fade.
    NO_SCRIPT void StartFade(int fadeIn, int fadeOut, int stayFrame, int endValue);
    NO_SCRIPT void ResetState();
    // One frame of the sky-box fade, which nothing drives: scripts and cut-scenes rely on the sky staying as it is.
    NO_SCRIPT void UpdateSkyBox();
    // Keeps the scene's flare and takes its brightness as the start brightness.
    void SetLensFlare(Ref<LensFlare> flare);
    // Not once a grey or an inversion has been used on the current camera, until the next scene's camera.
    void StartRadioBlur(float blurFactor, float speed, int stayFrame);
    void CloseRadioBlur();
    // Not once a grey has been used on the current camera.
    void StartColorRevert(int delayResume);
    void CloseColorRevert();
    // 2147483647 frames means until CloseColorGray.
    void StartColorGray(int delayResume);
    void ResetColorGrayIndex(int index);
    void CloseColorGray();
    // Ignored while one shows.
    void StartBrokenScreen(int frame);
    void CloseBrokenScreen();
    void StartBloodScreen();
    void CloseBloodScreen();

private:
    // Follows, glides or holds the camera, as the frame asks.
    void MoveCamera();
    // Follow steps; FollowTarget is split into rotation, line probe, zoom and move.
    void CameraMovement();
    void AutoFollow();
    void CheckCanRotateAngle();
    void FollowTarget(Vector3 targetPos);
    void FollowRotate();
    // Gives the follow back its turn behind the player once the dressing room's action is over.
    void LeaveFashionCamera();
    // The turn about the player from which the dressing room's camera shows him: his front, or the side nearest it
    // where nothing brings the lens in.
    Quaternion FashionSide() const;
    // Whether a lens at `lens` sees the player's whole body: nothing of the walls' layers lies on the lines from it to
    // his feet, middle and head, nor to the points beside them that his arms reach across the view.
    bool FashionBodyInSight(Vector3 lens) const;
    // What the line probe meets between the followed point and the camera's ideal place, and where it leaves the
    // camera: the ideal place when it meets nothing or the look-at point itself.
    enum class ProbeMet { Nothing, Looked, Ground, Edges, Line };
    struct Probed {
        Vector3 final;
        ProbeMet met;
    };
    // The probe of a camera turned by `rotation`, without touching the follow's state.
    Probed ProbeLine(Vector3 target, Vector3 ideal, Quaternion rotation) const;
    // Whether the line from `from` to `to` meets a wall, a post or a step's side, which stands up before the lens,
    // and where: not the player's look-at point, nor a floor of the ground that it looks down on.
    bool MeetsWall(Vector3 from, Vector3 to, RayHit& hit) const;
    // Where the camera stands instead of `final`, which the line of sight's probe gave it, where what the line met
    // (`onLine`: the line itself, not only the lines beside it) is as thin as a trunk and the player walks past it
    // (`StandPastThin`).
    Vector3 LookPastThin(Vector3 target, Vector3 ideal, Quaternion rotation, Vector3 final, float clearance,
                         bool onLine) const;
    // Counts the seconds for which the player's unit has stood still, from its place at the last follow step.
    void CountStanding();
    Vector3 FollowProbe(Vector3 target, Vector3 ideal, Quaternion rotation);
    // How far from `target` along `away` the lens may stand, at most `nearest`, short of what stands behind it there.
    float RoomBehindLens(Vector3 target, Vector3 away, float nearest) const;
    // The current rotation pitched down by `degrees` more and swung round him by `swing` degrees of yaw: where the
    // camera stands once it has risen over the player or swung along a wall at his back.
    Quaternion Risen(float degrees) const { return Risen(degrees, mSwingYaw); }
    Quaternion Risen(float degrees, float swing) const;
    // Whether the camera stands swung round him along a wall, or eases to or from a swing.
    bool Swung() const { return mSwingYaw != 0 || mSwingGoal != 0; }
    // Whether a wall at his back has the camera risen over him or swung aside.
    bool PulledOverOrAside() const;
    // Behind the player, level, turned `turn` degrees of yaw about him.
    Quaternion ResetRotation(float turn);
    // The least turn about him, from behind him, from which the camera stands as far off him as a rise would.
    float ResetTurn();
    // Swings the camera round the player, level, easing toward `goal` (SeekSwing), where the wall at his back leaves
    // no rise that stands it as far off him; moves `ideal` and `final` with it.
    void SwingAside(Vector3 target, Vector3& ideal, Vector3& final, float goal);
    // The swing round the player that the wall at his back asks for, and how far off him the camera stands there.
    struct SwingSought {
        float swing;
        float off;
        // Over his shoulder, the lift, in metres, from which his head, his plate and his waist show from there.
        float lift = 0;
        // Over his shoulder, a place that shows only his head and his plate, a metre clear of him.
        bool headOnly = false;
    };
    SwingSought SeekSwing(Vector3 target) const;
    // Whether the level place behind him, `off` metres off him as the probe leaves it, stands nearer him than the
    // follow lets anything bring the lens, with no room behind it to stand it that far off, where the lens stood that
    // near him the frame before: while a drag or the zoom still moves it, it passes through such places.
    bool LevelInHim(Vector3 target, float off) const;
    // Whether a camera turned by hand stands beside him over his shoulder, or eases to or from there.
    bool Shouldered() const { return mShoulder != 0 || mShoulderGoal != 0 || mShoulderLift != 0; }
    // The point beside `target`, across the view, from which the lens stands over his shoulder now.
    Vector3 ShoulderPoint(Vector3 target) const;
    // The move across the view, over his shoulder, that a wall beside a camera turned by hand asks for, how far off
    // him the lens stands there, and the least lift from which his plate shows there: searched by SearchShoulder, and
    // again only once he, the turn, the distance or the goal moves.
    SwingSought SeekShoulder(Vector3 target);
    SwingSought SearchShoulder(Vector3 target) const;
    // Stands the lens beside him over his shoulder, easing toward `sought` (SeekShoulder), turned as he turned it and
    // lifted by the lift sought; moves `ideal` and `final` with it.
    void OverShoulder(Vector3 target, Vector3& ideal, Vector3& final, SwingSought sought);
    // Where a wall brought the lens in beside or before the face of a player who has walked and now stands, or left
    // it so near him that his body fills the picture, the camera turns once to the nearest heading from behind him
    // that stands clear, and looks the way he faces.
    void TurnToHisFacing(bool broughtIn);
    // Where, while he stands level, the zoom holds the lens so near him that his body fades and the place at the whole
    // follow distance stands clearly farther off him, takes the zoom out to it; moves `ideal` and `final` with it.
    void LetZoomOut(Vector3 target, Quaternion shown, Vector3& ideal, Vector3& final);
    // Where the ease between a rise and a swing would carry the lens so near him that his body fills the picture,
    // takes it on along the ease to the first place that stands clear of him; moves `shown`, `ideal` and `final`
    // with it.
    void EaseClearOfHim(Vector3 target, Quaternion& shown, Vector3& ideal, Vector3& final);
    // Raises the camera over the player where the probe brought it so near him that his body would fill the picture,
    // and lowers it again as the room lets it; moves `ideal` and `final` with it.
    void RiseOver(Vector3 target, Vector3& ideal, Vector3& final);
    // For a turn given by hand that no rise up to the steepest nor any place over his shoulder stands clear of him:
    // the rise past the steepest, up the wall at his back, from which the lens stands far enough off him with his
    // plate and his feet in the picture, the lowest that does, else the farthest off that still shows him so; none
    // where none stands farther off than `off`, where the lens stands now. Moves `ideal` and `final` with it.
    bool ClimbOver(Vector3 target, Vector3& ideal, Vector3& final, float pitch, float off);
    // Brings `final` nearer `target` until nothing stands close before the lens along the picture's edges; false
    // when the edges are clear where it stands, or clear nowhere within reach.
    bool ClearEdges(Vector3 target, Vector3& final, Quaternion rotation) const;
    // Whether nothing but the player stands before a lens at `at`, turned by `rotation`, within `reach` of it along
    // the picture's edges.
    bool EdgesClear(Vector3 at, Quaternion rotation, float reach) const;
    // `final` moved off a wall or a post that stands beside the lens, across the view, nearer than would leave
    // it a band of the picture; `final` itself where the lens does not see the followed point or the move would pass
    // through something.
    Vector3 StandOffSides(Vector3 target, Vector3 final, Quaternion rotation) const;
    // False when the step ends at the mode-change glide.
    bool FollowZoom(Vector3 target, Vector3& final, bool pulled, bool jumped);
    void FollowMove(Vector3 final);
    Quaternion GetDestRotation();
    // The destination rotation with the given side turn in place of the one that stands.
    Quaternion DestRotation(Quaternion sideTurn);
    void SmoothRotate();
    Vector3 GetDesertLocation();
    void LookAtTarget();
    void ReflectDirect();
    // The side turn, of the two, whose place behind him stands clearly farther off him, or the one that stands; and,
    // while he stands, that one taken.
    float OpenerSide(Quaternion sideTurn);
    void TakeOpenerSide();
    // The turn from behind him that a reset takes and keeps through the buttons' action change, where a wall asks for
    // one, or where the lens stands so near him that his body fades and a turn stands it clearly farther off; none
    // where the side turn that the action gives back stands clear.
    std::optional<float> ResetOffWall();
    // The turn of the reset off a wall that holds the lens near him (ResetOffWall), before the fade's room is weighed.
    std::optional<float> WallResetTurn();
    // How far off him the lens stands at `rotation`, at the follow's distance, as the probe leaves it.
    float OffHimAlong(Quaternion rotation);
    // The turn from behind him, of the reset's steps, nearest behind him, whose place stands as far off him as his
    // body shows whole (or the whole follow distance, if nearer) and clearly farther than `off`; none where none does.
    std::optional<float> RoomierTurn(float off);
    // While he stands, the side turn that stands is the other one than the action gives back, and stands clearly
    // farther off him (OpenerSide): an action change keeps it.
    bool StandsOnOpenerSide();
    void SetLengthcoefficient();
    float GetCurrentScale(Vector3 newPos) const;
    void FormCameraToFollowAction(Vector3 newVec);
    void UpdateRotate();
    void UpdateXAxisValue(Vector2 distance, float val, float scale);
    void SmartRotateDirection();
    // The pitch that a touch leaves in each mode, or nothing where the mode keeps the rotation.
    bool TouchPitch(float& pitch, float delta, float step);
    // What a pad axis's step is multiplied by in this frame: 1 in a frame of the tuned length or shorter.
    float DragStepScale() const;

    // Lock-on steps.
    void CheckCameraMode_LockTarget();
    void CameraPosition();
    void DelayBossCamera();
    void LockTargetModeStep();
    bool BossIsGone() const;

    Ref<RoleObject> FindRole();
    // The first wall probe on the camera or below it.
    void SetCollisionProbe(bool active);
    // Frames the camera on a unit as the focus operations do; whether the unit's talk camera point was used.
    bool FrameUnit(const Ref<SceneTransform>& unit, Ref<SceneTransform> point, Vector3 offset, Vector3 offsetRetate,
                   bool lookAt);
    void ApplyNpcFocus();
    void EndNpcFocus();
    // The unit whose object id the animation's ident is, if it still exists.
    Ref<IUnitObject> CameraAnimationUnit() const;
    // The effect switches' common test: quality "High" and a current camera.
    bool CanShowScreenEffect() const;
    // The held effect if it still sits on the current camera's object, else none.
    template <class T>
    Ref<T> OnCurrentCamera(const Ref<T>& held) const;
    Routine ClearBlackSceneAfter(int frames);
    Vector3 Place(Vector3 followed, Quaternion rotation, float scale) const;

    // The environment variable that, set, has the follow write its state to the log while the lens stands near the
    // player (TraceLens).
    static constexpr const char* kLensTraceVariable = "KAGE_LENS_TRACE";
    // Writes the follow's state, the lens standing `off` the look-at point, where it stands near him, on the frame it
    // leaves him, on one that brought it a metre or more nearer him than `offBefore`, where the last frame left it,
    // and where something other than the follow moved it `movedElsewhere` since the last frame.
    void TraceLens(float off, float offBefore, float movedElsewhere);

    Ref<SceneTransform> _currCamerTransform;
    // Where the follow left the lens at the end of the last frame traced, and whether it stood near him there.
    NO_SCRIPT std::optional<Vector3> mTracedLens;
    NO_SCRIPT bool mTracedNear = false;
    NO_SCRIPT BodyNearCamera mBodyNearCamera;
    NO_SCRIPT UnitsInSight mUnitsInSight;
};

// The camera manager's current camera; none without a camera manager or before it has a camera. The engine's drawing
// camera is none outside its drawing, and what places itself against the game's view does so between frames.
Ref<Camera> GameCamera();

}  // namespace kage
