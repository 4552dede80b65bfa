/*
 * Blends the camera from a start pose to an end pose that are placed relative to the player's
 * unit. InitAnimData must come first: it reads the setting, loads the curves and places two pose
 * objects, and Play starts the clock only if it found a curve. Tick then moves the camera until
 * the end point gets too far away or something it needs is gone, and calls Stop. Stop destroys the
 * pose objects and the curves, which are loaded only with the first reading of the setting, so one
 * instance serves one glide.
 */
#include "camera/role_born_animation.h"

#include "base/numbers.h"
#include "base/text.h"
#include "camera/anim_curves_container.h"
#include "camera/camera_manager.h"
#include "config/core/game_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "resources/res_manager.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

// Indices into m_PointList: 0 to 5 are the start pose, 6 the motion time, 7 to 12 the end pose.
constexpr int kEndPointValues = 7;
constexpr int kMotionTimeValue = 6;

}  // namespace

void RoleBornAnimation::LoadCurves() {
    const Ref<IResManager> resources = IResManager::Instance();
    if (!resources) return;
    const LoadComplete loaded = [this](const Any& asset, const Any&) {
        const Ref<SceneObject> original = asset.As<Ref<SceneObject>>();
        if (!original) return;
        // The animation owns this copy and Stop destroys it; the loaded template is left alone.
        const Ref<SceneObject> copy = SceneObject::Instantiate(original);
        m_AnimContainer = copy->GetComponent<AnimCurvesContainer>();
        if (!m_AnimContainer) SceneObject::Destroy(copy);
    };
    // Not asynchronous, so that the curves are here before this returns; the glide is never kept in the cache.
    resources->LoadAsset(kCurvesPath, loaded, {}, IResExtend::Prefab, false, false);
}

Ref<SceneObject> RoleBornAnimation::PlacePoint(Ref<SceneObject> point, std::string_view name, int first) {
    const Ref<RoleObject> role = CameraManager::Instance() ? CameraManager::Instance()->mRole : nullptr;
    if (!point) point = SceneObject::Create(std::string(name));
    // Under the unit, the numbers below are relative to it and the point moves along with it.
    // Without a unit they count as a pose in the world.
    if (role && role->Transform()) point->Transform()->SetParent(role->Transform(), false);
    const auto& v = m_PointList;
    point->Transform()->SetLocalPosition({v[first], v[first + 1], v[first + 2]});
    point->Transform()->SetLocalRotation(Quaternion::Euler({v[first + 3], v[first + 4], v[first + 5]}));
    point->Transform()->SetLocalScale(Vector3::One());
    return point;
}

void RoleBornAnimation::InitAnimData(const Any& /*data*/) {
    if (!std::exchange(mSettingRead, true)) {
        const List<std::string> values = Split(GameData::GetGameData(kSetting).value_or(""), ',');
        for (int index = 0; index < static_cast<int>(m_PointList.size()); ++index) {
            // A short setting is allowed: "1,2,3" fills the first three values and leaves the
            // other ten at 0.
            m_PointList[index] = index < values.Count() ? FloatOr(Trim(values[index])) : 0;
        }
        LoadCurves();
    }
    mHasCurve = m_AnimContainer && !m_AnimContainer->curves.IsEmpty();
    if (!mHasCurve) return;
    m_EaseCurve = m_AnimContainer->curves[0];

    m_StartPoint = PlacePoint(m_StartPoint, "CameraAnimStart", 0);
    m_MontionTime = m_PointList[kMotionTimeValue];
    // The start is taken once, in world space, and stays fixed, while Tick reads the end pose anew
    // on each call; the camera thus leaves a fixed place for a moving one.
    m_OriginalLocation = m_StartPoint->Transform()->Position();
    m_OriginalRotation = m_StartPoint->Transform()->Rotation();
    m_EndPoint = PlacePoint(m_EndPoint, "CameraAnimEnd", kEndPointValues);
    m_TargetLocation = m_EndPoint->Transform()->Position();
    m_TargetRotation = m_EndPoint->Transform()->Rotation();
    m_OriginalLength = Vector3::Distance(m_OriginalLocation, m_TargetLocation);
}

void RoleBornAnimation::Play() {
    if (!mHasCurve) return;
    m_bInAnimation = true;
    m_CurrentTime = 0;
}

void RoleBornAnimation::Tick() {
    if (!m_bInAnimation) return;
    m_CurrentTime += Time::Delta() + m_AddOffset;
    // The curve is read at plain seconds since Play, not at a share of the motion time. A value of
    // 0 gives the start pose and 1 the end pose.
    const float eased = m_EaseCurve.Evaluate(m_CurrentTime);

    const Ref<CameraManager> cameras = CameraManager::Instance();
    const Ref<SceneTransform> camera = cameras ? cameras->mCurrentCamerTransform() : nullptr;
    const Ref<RoleObject> role = cameras ? cameras->mRole : nullptr;
    if (camera && role && role->LookAtPoint && m_EndPoint) {
        m_TargetLocation = m_EndPoint->Transform()->Position();
        m_TargetRotation = m_EndPoint->Transform()->Rotation();
        // If the points began 5 apart, an end point 5.2 from the start ends the glide, while one
        // that comes nearer does not.
        if (Vector3::Distance(m_OriginalLocation, m_TargetLocation) <= m_OriginalLength) {
            m_AddOffset = 0;
            camera->SetPosition(Vector3::Lerp(m_OriginalLocation, m_TargetLocation, eased));
            camera->SetRotation(Quaternion::Lerp(m_OriginalRotation, m_TargetRotation, eased));
            return;
        }
    }
    // Also reached when the camera, the unit, its look-at point or the end point is missing, so
    // the camera is never left waiting in an unfinished glide.
    Stop();
}

void RoleBornAnimation::Stop() {
    m_bInAnimation = false;
    for (Ref<SceneObject>* point : {&m_StartPoint, &m_EndPoint}) {
        if (*point) SceneObject::Destroy(*point);
        *point = nullptr;
    }
    if (m_AnimContainer) SceneObject::Destroy(m_AnimContainer->Object());
    m_AnimContainer = nullptr;
    m_EaseCurve = {};
    mHasCurve = false;

    const Ref<CameraManager> cameras = CameraManager::Instance();
    if (!cameras) return;
    // The manager's following state is set before ResetCamera, which comes last.
    cameras->mCameraAnimFlag = false;
    cameras->mLinerToTarget = false;
    cameras->SetturnToFollow(true);
    cameras->mbLookAtTarget = true;
    // The caller holds its own copy: this may be the last holder.
    cameras->cameraAnim = nullptr;
    cameras->ResetCamera();
}

}  // namespace kage
