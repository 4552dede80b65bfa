#include "camera/camera_manager.h"

#include <utility>

#include "base/numbers.h"
#include "base/text.h"
#include "camera/camera_geometry.h"
#include "camera/image_effect_behaviour.h"
#include "camera/kotrel_blur.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/game_define.h"
#include "common/log_manager.h"
#include "config/core/game_data.h"
#include "config/world/view_data.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game_tools/game_tools.h"
#include "game_tools/string_parse_until.h"
#include "ui/hud/hud_manager.h"
#include "ui/view/gui_manager.h"
#include "unit/anim/auto_fight_component.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr std::string_view kMainCameraName = "GameSceneCamera(Clone)";
constexpr std::string_view kTalkCameraName = "TalkCamera";
// The dressing room's close-up zoom, pitch and zoom rate.
constexpr float kFashionZoom = 0.22f;
constexpr float kFashionZoomSpeed = 3;
// The dressing room's pitch, in degrees down at the player, as the follow gives it.
constexpr float kFashionPitch = 12;
// The turns from the player's front, in degrees of yaw, that the dressing room tries in turn, nearest first, and how
// much nearer him than its distance what the lens meets may bring it, in metres, for a side to count as free.
constexpr float kFashionSideYaws[] = {0, 30, -30, 60, -60, 90, -90, 120, -120, 150, -150, 180};
constexpr float kFashionRoomSlack = 0.05f;
// Where the dressing room looks for the body in its picture, in metres over his feet, and how far to either side of his
// middle, across the view, the picture must be free: his arms and sheath, and the room to see them against.
constexpr float kFashionBodyHeights[] = {0.15f, 0.9f, 1.65f};
constexpr float kFashionBodyHalfWidth = 0.6f;
// Degrees of zoom change per second and unit of zoom, for pinch and scroll.
constexpr float kPinchZoomRate = -40;

}  // namespace

void CameraManager::Init(Ref<RoleObject> role, Ref<Camera> camera, CameraMode mode) {
    mRole = role;
    mCurrentCamera = camera;
    mCameraMode = mode;
    SetCameraConfig(mode, true);
    if (mCopySceneCameraConfigAdd.Count() == 0) {
        const std::string limits = GameData::GetGameData("SceneCameraLimitAdd").value_or("");
        for (const std::string& entry : Split(limits, ';', EmptyPieces::Drop)) {
            const List<std::string> pair = Split(entry, ':');
            const std::optional<int> sceneMode = TryParseInt(pair[0]);
            if (pair.Count() < 2 || !sceneMode || *sceneMode < 0 || *sceneMode > 255) {
                LogManager::LogError("SceneCameraLimitAdd entry unread: ", entry);
                continue;
            }
            mCopySceneCameraConfigAdd.Set(static_cast<uint8_t>(*sceneMode), GameTools::FloatParse(pair[1]));
        }
    }
    InitCameraPosition();
    if (!camera) return;
    mBlur = camera->GetComponent<Kotrel_Blur>();
    mImageEffect = camera->GetComponent<ImageEffectBehaviour>();
    if (const Ref<SceneTransform> talk = camera->Transform()->Find(kTalkCameraName)) {
        mTalkCamera = talk->GetComponent<Camera>();
    }
}

void CameraManager::SetCameraConfig(CameraMode mode, bool reset) {
    mUseParam = CameraParamData::GetCamera(mode);
    currIndex = 0;
    if (!mUseParam || !mCurrentCamera) return;
    const CameraParams& row = *mUseParam;
    mCameraAngle = row.LookDownAngle;
    mCameraOffset = row.Offset;
    mCurrentCamera->fieldOfView = row.Fov;
    mCurrentCamera->nearClipPlane = row.NearFarPanle.x;
    mCurrentCamera->farClipPlane = row.NearFarPanle.y;
    if (reset) {
        mLengthcoefficient = mDesertZoom = tempScale = row.DefDistance;
    } else {
        tempScale = mLengthcoefficient;
    }
    mResetCameraRotateSpeed = row.ResetCameraRotateSpeed;
    mBossZoomInSpeed = row.BossZoomInSpeed;
    mIntoFightZoomInSpeed = row.IntoFightZoomInSpeed;
    mFollowHeaderZoomInSpeed = row.FollowHeaderZoomInSpeed;
    mTaskZoomInSpeed = row.TaskZoomInSpeed;
    mIntoNormalZoomSpeed = row.IntoNormalZoomSpeed;
    mSwitchCameraModeSpeed = row.SwitchCameraModeSpeed;
    mCollisionMoveSpeed = row.CollisionMoveSpeed;
    mSmartRotateSpeed = row.SmartRotateSpeed;
    mManuRotateSpeed = row.ManuRotateSpeed;
    mAutoRotateSpeed = row.AutoRotateSpeed;
    mMouseRotateAdd = row.MouseRotateAdd;
    mPointRotateAdd = row.PointRotateAdd;
    mRotatePixelLimit = row.RotatePixelLimit;
}

void CameraManager::InitCameraPosition() {
    if (!mCurrentCamera || !mRole || !mRole->LookAtPoint) return;
    bmooth = false;
    mRotateMode = CameraRotateMode_Manul;
    mCameraAction = CameraAction_Normal;
    mLengthcoefficient = mUseParam ? mUseParam->DefDistance : 1;
    mDesertRotate = mCameraQuaternion = GetDestRotation();
    mCurrentCamera->Transform()->SetPosition(GetDesertLocation());
}

void CameraManager::SetCopySceneDistanceAdd(SceneMode mode) {
    const float* extra = mCopySceneCameraConfigAdd.Find(static_cast<uint8_t>(mode));
    mCopySceneCameraDistanceAdd = extra ? *extra : 0;
}

float CameraManager::GetDefaultLengthcoefficient() const { return mUseParam ? mUseParam->DefDistance : 0; }

Ref<Camera> GameCamera() {
    const Ref<CameraManager> cameras = CameraManager::Instance();
    return cameras ? cameras->mCurrentCamera : nullptr;
}

Ref<Camera> CameraManager::FindMainCamera() {
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera->Object()->Name() == kMainCameraName) return camera;
    }
    return Camera::Main();
}

Ref<SceneTransform> CameraManager::mCurrentCamerTransform() {
    if (mCurrentCamera) _currCamerTransform = mCurrentCamera->Transform();
    return _currCamerTransform;
}

void CameraManager::SetmCurrentCamerTransform(Ref<SceneTransform>) { mCurrentCamerTransform(); }

bool CameraManager::EnableImageEffects(bool on) {
    const Ref<Camera> camera = Camera::Main();
    const Ref<ImageEffectBehaviour> effects = camera ? camera->GetComponent<ImageEffectBehaviour>() : nullptr;
    if (!effects) return false;
    effects->SetEnabled(on);
    return true;
}

void CameraManager::ChangeCameraMode(CameraMode mode, bool restDirect) {
    if (!CheckCameraMode(mode)) {
        LogManager::LogError("Invalid Camera Mode");
        return;
    }
    mCameraMode = mode;
    mIsSwitchCameraMode = true;
    if (restDirect) {
        SetCameraConfig(mode, true);
        SetDefault();
    } else {
        SetCameraAct(CameraAction_None);
        SetCameraConfig(mode, false);
    }
}

void CameraManager::SetDefault() {
    if (!mCurrentCamera || !mRole || !mRole->Transform()) return;
    mDesertRotate = GetDestRotation();
    bmooth = false;
}

void CameraManager::SetCameraAct(CameraAction action) {
    if (const Ref<GUIManager> views = GUIManager::Instance(); views && views->HasView(GameDefine::Panel_ShiZhuang)) {
        return;
    }
    // The reset buttons set the action right after the reset, and again at each tap: the side turn given back over a
    // reset's turn off a wall took the camera back to where the wall held it close over her, and the reset did
    // nothing. That turn stands until he walks or turns the camera.
    if (!mResetTurnsOffWall && !mSideTakenStanding && !StandsOnOpenerSide()) mFollowAngleOffset = mOffsetAngle;
    // This turn stands: the end of a walk that went without one gives none back over it.
    mWalkWithoutSideTurn = false;
    if (action == mCameraAction) return;
    const CameraAction left = mCameraAction;
    mLastAction = mCameraAction;
    const CameraParams* row = mUseParam.Get();
    switch (action) {
        case CameraAction_Normal:
            if (mCameraAction == CameraAction_Attack || mCameraAction == CameraAction_Boss) return;
            mCameraZoomSpeed = mIntoNormalZoomSpeed;
            if (row) mLengthcoefficient = row->DefDistance;
            break;
        case CameraAction_Task:
            mCameraZoomSpeed = mTaskZoomInSpeed;
            mLastAction = CameraAction_Task;
            if (row && mSetAutoPathZoomIn) mLengthcoefficient = row->TaskDistance;
            break;
        case CameraAction_Attack:
            if (mCameraAction == CameraAction_Boss) return;
            mCameraZoomSpeed = mIntoFightZoomInSpeed;
            mDesertRotate = mCameraQuaternion;
            break;
        case CameraAction_Follow: {
            const Ref<RoleObject> role = FindRole();
            if (!role || !role->AutoFightComponent || role->AutoFightComponent->AutoFight()) return;
            mCameraZoomSpeed = mFollowHeaderZoomInSpeed;
            if (row && mSetAutoPathZoomIn) mLengthcoefficient = row->FollowDistance;
            break;
        }
        case CameraAction_Boss:
            mCameraZoomSpeed = mBossZoomInSpeed;
            break;
        case CameraAction_Fashion:
            mCameraZoomSpeed = kFashionZoomSpeed;
            break;
        default:
            break;
    }
    mCameraAction = action;
    if (left == CameraAction_Fashion) LeaveFashionCamera();
}

void CameraManager::LeaveFashionCamera() {
    // The dressing room turned the camera to the player's front, and it would stay there: before a player who faces a
    // wall, as he faces the house of whom he has just talked to, the wall holds it close and the zoom cannot take it
    // out. It turns back to the way it looked before the room, which the player chose or the follow gave, or behind
    // him where there is none, and follows him by hand again.
    mInFashionMode = false;
    mRotateMode = CameraRotateMode_Manul;
    const Quaternion before = std::exchange(mRotationBeforeFashion, Quaternion{0, 0, 0, 0});
    SetDefault();
    if (Quaternion::Dot(before, before) != 0 && mCurrentCamera && mRole) mDesertRotate = before;
}

void CameraManager::UpdateZoom() {
    switch (mCameraAction) {
        case CameraAction_Normal:
        case CameraAction_Task:
        case CameraAction_Follow:
            return;
        case CameraAction_Attack:
            if (mSetFightAutoZoomOut) mLengthcoefficient = finalAttackDistance();
            return;
        case CameraAction_Boss:
            if (mSetBossAutoZoomOut) mLengthcoefficient = finalFarDistance();
            return;
        case CameraAction_Fashion:
            mLengthcoefficient = kFashionZoom;
            return;
        default:
            mLengthcoefficient = mDesertZoom;
            return;
    }
}

float CameraManager::finalAttackDistance() const {
    return (mUseParam ? mUseParam->AttackDistance : 0) + mCopySceneCameraDistanceAdd;
}

float CameraManager::finalFarDistance() const {
    return (mUseParam ? mUseParam->NearFarScale.y : 0) + mCopySceneCameraDistanceAdd;
}

void CameraManager::SetCameraSize(float f) {
    if (!mSetMultFiguresZoom) return;
    const float nearest = mUseParam ? mUseParam->NearFarScale.x : 0;
    mDesertZoom += f * kPinchZoomRate * Time::Delta() * std::abs(mLengthcoefficient);
    // The far bound wins should a row put it below the near one.
    mDesertZoom = std::min(std::max(mDesertZoom, nearest), finalFarDistance());
}

void CameraManager::SetmSmooth(bool smooth) {
    bmooth = smooth;
    if (!smooth) return;
    mDesertRotate = mCameraQuaternion;
    mInAutoMode = true;
    mRotateMode = CameraRotateMode_Auto;
    mIsAutoRotate = true;
}

void CameraManager::SetInAutoMode(bool on) {
    // A stick held as the dressing room opens says so in every frame, and would stop the room's turn to the player's
    // front for good: the room would show his back, close up, for as long as it stays open. The turn runs on.
    if (mInFashionMode && mCameraAction == CameraAction_Fashion) return;
    if (!on && mInAutoMode) SetCameraAct(CameraAction_Normal);
    mInAutoMode = on;
    if (!mInRestCamera) SetmSmooth(on);
}

void CameraManager::SetHang(bool hang) {
    if (hang == mUseHang) return;
    mUseHang = hang;
    if (hang) mLockRotation = true;
}

void CameraManager::SetLookSide(LookAtSide side) {
    mLookSide = side;
    if (side != LookAtAuto) ReflectDirect();
}

void CameraManager::SetturnToFollow(bool on) {
    mlerpValue = 0;
    mTurnToFollow = on;
}

void CameraManager::SetInAutoFindPath(bool on) {
    mAutoFindPathing = on;
    if (on) return;
    mLookSide = LookAtAuto;
    mAutoRotateSpeed = mPreAutoRotateSpeed;
}

Vector2 CameraManager::QMDistance() {
    if (mQuickMoveDistance == Vector2::Zero()) {
        mQuickMoveDistance =
            StringParseUntil::ParseStr2Vec2(GameData::GetGameData("CameraFollowDistance").value_or(""));
    }
    return mQuickMoveDistance;
}

void CameraManager::CameraCullLayer(std::string_view layerName, bool show) {
    if (!mCurrentCamera) return;
    mCurrentCamera->cullingMask = WithLayer(mCurrentCamera->cullingMask, Layers::Find(layerName), show);
}

void CameraManager::FashionHideAllUnit() {
    if (const Ref<HUDManager> huds = HUDManager::Instance()) huds->CameraCullLayer(GameDefine::LayerMask_Hud, false);
    CameraCullLayer(GameDefine::LayerMask_Player, false);
    CameraCullLayer(GameDefine::LayerMask_Npc, false);
    CameraCullLayer(GameDefine::LayerMask_Effect, false);
    CameraCullLayer(GameDefine::LayerMask_ModelView, true);
}

void CameraManager::FashionShowAllUnit() {
    if (const Ref<HUDManager> huds = HUDManager::Instance()) huds->CameraCullLayer(GameDefine::LayerMask_Hud, true);
    CameraCullLayer(GameDefine::LayerMask_Player, true);
    CameraCullLayer(GameDefine::LayerMask_Npc, true);
    CameraCullLayer(GameDefine::LayerMask_Effect, true);
    CameraCullLayer(GameDefine::LayerMask_ModelView, false);
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        events->DispatchEvent(ClientEventDefine::JoyStickPanel_CanControl, true);
    }
}

void CameraManager::ChangeFahionCameraMode() {
    if (mCameraAction != CameraAction_Fashion) mRotationBeforeFashion = mCameraQuaternion;
    SetCameraAct(CameraAction_Fashion);
    SetmSmooth(true);
    mIsAutoRotate = true;
    mInFashionMode = true;
    mRotateMode = CameraRotateMode_Reset;
    FindRole();
    mFollowAngleOffset = FashionSide();
}

Quaternion CameraManager::FashionSide() const {
    const Ref<RoleObject> role = mRole;
    if (!role || !role->LookAtPoint || !mCurrentCamera) return mFashionAngle;
    const Vector3 target = role->LookAtPoint->Position();
    // Before a wall that he faces, as after a talk at a house's door, the room's camera at his front stands so near
    // him that his body fills the picture, its head cut off, or the lens stands in it: the room turns to the side
    // nearest his front where the whole distance is free and nothing stands between the lens and any part of him.
    Quaternion roomiest = mFashionAngle;
    float most = -1;
    for (const float yaw : kFashionSideYaws) {
        const Quaternion offset = Quaternion::Euler(0, yaw, 0) * mFashionAngle;
        const Vector3 heading = Quaternion::LookRotation(offset * role->LookAtPoint->Forward()).EulerAngles();
        const Quaternion rotation = Quaternion::Euler(kFashionPitch, heading.y, 0);
        const Vector3 ideal = Place(target, rotation, kFashionZoom);
        const float full = Vector3::Distance(target, ideal);
        const float room = Vector3::Distance(target, ProbeLine(target, ideal, rotation).final);
        if (room >= full - kFashionRoomSlack && FashionBodyInSight(ideal)) return offset;
        if (room > most) {
            most = room;
            roomiest = offset;
        }
    }
    return roomiest;
}

bool CameraManager::FashionBodyInSight(Vector3 lens) const {
    // A lens whose line to his middle runs past a wall that he touches still sees his face in that wall: his sides,
    // across the view, must be in sight too.
    static const int kWallLayers = Layers::Mask({"Default", "Build"});
    const Vector3 feet = mRole->Transform()->Position();
    Vector3 across = Vector3::Cross(Vector3::Up(), lens - feet);
    across.y = 0;
    across = across.Normalized() * kFashionBodyHalfWidth;
    for (const float height : kFashionBodyHeights) {
        const Vector3 middle = feet + Vector3::Up() * height;
        for (const Vector3 point : {middle, middle + across, middle - across}) {
            RayHit hit;
            // From both ends: a line that starts inside a wall does not meet the face it leaves by.
            if (Physics::Linecast(lens, point, hit, kWallLayers) || Physics::Linecast(point, lens, hit, kWallLayers)) {
                return false;
            }
        }
    }
    return true;
}

void CameraManager::SetCameraFOV(float fov) {
    if (mCurrentCamera) mCurrentCamera->fieldOfView = fov;
}

bool CameraManager::IsInCameraView(Vector3 pos) const {
    if (!mRole || !mCurrentCamera) return false;
    const Vector3 viewport = mCurrentCamera->WorldToViewportPoint(pos);
    return viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1 && viewport.z > 0;
}

void CameraManager::CopyUserLutData(Ref<Camera> src, Ref<Camera> dest) {
    if (!src || !dest) return;
    const Ref<ImageEffectBehaviour> from = src->GetComponent<ImageEffectBehaviour>();
    const Ref<ImageEffectBehaviour> to = dest->GetComponent<ImageEffectBehaviour>();
    if (!from || !to) return;
    to->UserLut()->dayBlendToDayRain = from->UserLut()->dayBlendToDayRain;
}

void CameraManager::CameraForwardFocusTarget(Ref<IUnitObject> unit) {
    const Ref<SceneTransform> camera = mCurrentCamerTransform();
    if (!unit || !camera || !unit->Transform()) return;
    const Ref<RoleObject> role = FindRole();
    if (!role || !role->Transform()) return;
    const Vector3 direction = (role->Transform()->Position() - unit->Transform()->Position()).Normalized();
    if (Vector3::Dot(camera->Forward(), direction) < 0 || !mSetHorzRotate) return;
    const Vector3 look = Quaternion::LookRotation(direction).EulerAngles();
    mDesertRotate = Quaternion::Euler(camera->EulerAngles().x, look.y, look.z);
}

Ref<RoleObject> CameraManager::FindRole() {
    if (!mRole) {
        if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance()) mRole = units->mRoleObject;
    }
    return mRole;
}

Vector3 CameraManager::Place(Vector3 followed, Quaternion rotation, float scale) const {
    return PlaceCamera(followed, rotation, mCameraOffset.z, scale);
}

}  // namespace kage
