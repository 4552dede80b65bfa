/*
 * Plays camera animations by hanging the current camera under an instantiated rig. The load
 * callback places the rig at the scene origin, a unit or an anchor, then either lets the rig's own
 * child carry the camera or sends the whole rig along a path with a tween. The two ChangeParent
 * overloads attach the camera; the one that takes an object also brings it back when given null,
 * using the start pose that the other saved. mCameraAnimationGo holds the one rig in use, and
 * BreakOtherCameraAnimation frees the camera from it.
 */
#include "camera/camera_collision.h"
#include "camera/camera_manager.h"
#include "common/log_manager.h"
#include "common/timer_manager.h"
#include "config/combat/skill_presentation_rows.h"
#include "config/world/view_data.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tweens.h"
#include "unit/base/i_unit_object.h"
#include "unit/move/nav_mesh_data_manager.h"

namespace kage {
namespace {

// BreakOtherCameraAnimation removes timers by this prefix, so a timer named otherwise would
// outlive its animation.
constexpr std::string_view kEndTimerPrefix = "TimerCameraAnimationStartEvent_";
constexpr std::string_view kSceneIdent = "SceneCamera_";
constexpr float kGroundProbeUp = 0.5f;
constexpr int kPathResolution = 10;

// Looks at the direct children before going deeper, but then finishes one branch before the next:
// with children A and B, a match at A/x/name wins over one at B/name. The root itself is not
// tested.
Ref<SceneTransform> FindDescendant(const Ref<SceneTransform>& root, std::string_view name) {
    if (!root) return nullptr;
    for (const Ref<SceneTransform>& child : root->Children()) {
        if (child && child->Object()->Name() == name) return child;
    }
    for (const Ref<SceneTransform>& child : root->Children()) {
        if (const Ref<SceneTransform> found = FindDescendant(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void CameraManager::SetCollisionProbe(bool active) {
    if (!mCurrentCamera) return;
    if (const Ref<CameraCollision> probe = mCurrentCamera->Object()->GetComponentInChildren<CameraCollision>(true)) {
        probe->isActive = active;
    }
}

void CameraManager::LoadSkillCameraComplete(const Any& asset, const Any& userObject) {
    // The animation may have been ended while its asset was loading; the late result is then
    // dropped.
    if (!mIsCameraAnimation) return;
    const Ref<SceneObject> original = asset.As<Ref<SceneObject>>();
    if (!original) {
        mIsCameraAnimation = false;
        mCameraUnitBoss = false;
        ClearCameraAnimation();
        return LogManager::LogError("LoadSkillCamera Error");
    }
    const Ref<IUnitObject> unit = CameraAnimationUnit();
    const Ref<SceneTransform> anchor = CameraAnimationTrans;
    const bool scene = mCameraIdent.starts_with(kSceneIdent);
    if (!scene && !unit && !anchor) return ClearCameraAnimation();
    const Shared<SkillCameraAnimation> row = userObject.As<Shared<SkillCameraAnimation>>();
    if (!row) return;

    // One rig at a time: a variant that does not wait for the last one to end replaces it.
    if (mCameraAnimationGo) SceneObject::Destroy(mCameraAnimationGo);
    const Ref<SceneObject> rig = SceneObject::Instantiate(original);
    mCameraAnimationGo = rig;
    const Ref<SceneTransform> root = rig->Transform();
    // The three placements exclude one another, so at most one of the branches below moves the
    // rig.
    const bool byUnit = !scene && unit && unit->Transform() && !anchor;
    const bool byAnchor = !scene && !unit && anchor;
    if (scene) {
        root->SetPosition(Vector3::Zero());
        root->SetRotation(Quaternion::Identity());
    } else if (byUnit) {
        root->SetPosition(unit->Transform()->Position());
        root->SetRotation(unit->Transform()->Rotation());
    } else if (byAnchor) {
        root->SetPosition(anchor->Position());
        root->SetRotation(anchor->Rotation());
    }

    Vector3 place = root->Position();
    float ground = place.y;
    if (const Ref<NavMeshDataManager> nav = NavMeshDataManager::Instance()) {
        ground = nav->GetGroundHeight(place, kGroundProbeUp);
    }
    // The rig is lifted to the ground but not lowered to it: at height 1 over ground at 1.4 it
    // goes to 1.4, at height 3 it stays. Without a nav mesh manager the ground equals its own
    // height and nothing moves.
    if (place.y < ground) root->SetPosition({place.x, ground, place.z});
    if (row->mFollowParent) {
        if (byUnit) root->SetRotation(unit->Transform()->Rotation());
        if (byAnchor) root->SetRotation(anchor->Rotation());
    }
    Vector3 offset;
    if (byUnit) offset = {unit->Transform()->Position().x, ground, unit->Transform()->Position().z};
    if (byAnchor) offset = {anchor->Position().x, ground, anchor->Position().z};

    const Ref<PathAnimation> path = rig->GetComponentInChildren<PathAnimation>(true);
    if (!path) {
        mLinerToTarget = false;
        return ChangeParent(rig, row->mCameraChildName, row->mFollowParent, static_cast<float>(row->mFov),
                            row->mRotate);
    }
    path->orientation = PathOrientation::LookAtPosition;
    path->lookAtPosition += offset;
    // Waypoints are relative to the unit or anchor, with the ground as their base: (1, 2, 0) for a
    // unit at x 10, z 5 on ground 0.5 becomes (11, 2.5, 5). The looked-at point shifts alike, or
    // the view would miss its subject.
    for (Vector3& point : path->waypoints) point += offset;
    // Detaches the camera before the next call saves its start pose. Without a parent its local
    // rotation is its world rotation, which is how the return later applies it.
    BreakOtherCameraAnimation();
    ChangeParent(FindDescendant(root, row->CameraAnimation), static_cast<float>(row->mFov));
    const Vector3 looked = path->lookAtPosition;
    Shared<Tween> tween =
        Tweens::FollowPath(root, path->waypoints, path->duration, PathKind::CatmullRom, kPathResolution);
    tween->WithEase(path->ease);
    if (!path->easeCurve.keys.IsEmpty()) tween->WithCurve(path->easeCurve);
    tween->WithClock(TweenClock::Unscaled);
    // The tween outlives this call, so the callback captures copies instead of references to
    // locals, and tests the root before turning it.
    tween->OnUpdate([root, looked] {
        if (root) root->LookAt(looked);
    });
}

// A null object means that the animation is over and the camera goes back; otherwise the camera is
// hung under the named child, or under the object itself if there is no such child.
void CameraManager::ChangeParent(Ref<SceneObject> go, std::string childName, bool follow, float fov, int rotate) {
    if (!mCurrentCamera) return;
    const Ref<SceneTransform> camera = mCurrentCamera->Transform();
    const float paramFov = mUseParam ? mUseParam->Fov : mCurrentCamera->fieldOfView;
    if (!go) {
        // A zero position stands for no saved start pose. The pose is cleared after use, so a
        // second return takes the other branch.
        if (mAnimationBeginPos != Vector3::Zero()) {
            camera->SetParent(nullptr, true);
            mCurrentCamera->fieldOfView = paramFov;
            camera->SetPosition(mAnimationBeginPos);
            camera->SetLocalRotation(mAnimationBeginRot);
            mAnimationBeginPos = Vector3::Zero();
            mAnimationBeginRot = Quaternion::Identity();
        } else {
            // Cleared before the detach, so the rotation is set relative to the parent and not to
            // the world.
            camera->SetLocalRotation(Quaternion::Identity());
            mCurrentCamera->fieldOfView = paramFov;
            camera->SetParent(nullptr, true);
        }
        return;
    }
    mCameraAnimationFollow = follow;
    mCameraAnimationTrans = go->Transform();
    const Ref<SceneTransform> child = go->Transform()->Find(childName);
    camera->SetParent(child ? child : go->Transform(), false);
    camera->SetLocalPosition(Vector3::Zero());
    camera->SetLocalRotation(rotate == 1 ? Quaternion::Euler({0, 180, 0}) : Quaternion::Identity());
    mCurrentCamera->fieldOfView = fov;
}

void CameraManager::ChangeParent(Ref<SceneTransform> trans, float fov) {
    if (!mCurrentCamera || !trans) return;
    const Ref<SceneTransform> camera = mCurrentCamera->Transform();
    // Read before SetParent, after which the pose would no longer be the one to return to.
    mAnimationBeginPos = camera->Position();
    mAnimationBeginRot = camera->LocalRotation();
    camera->SetParent(trans, false);
    mCurrentCamera->fieldOfView = fov;
    camera->SetLocalPosition(Vector3::Zero());
    camera->SetLocalRotation(Quaternion::Identity());
}

void CameraManager::BreakOtherCameraAnimation() {
    if (!mCurrentCamera) return;
    const Ref<SceneTransform> camera = mCurrentCamera->Transform();
    const Ref<SceneTransform> parent = camera->Parent();
    if (!parent) return;
    // The camera must leave the rig before the rig is destroyed, or it would go with it.
    camera->SetParent(nullptr, true);
    // Under a child of the rig's root the grandparent is the rig; directly under the root there is
    // no grandparent, and the parent is the rig.
    const Ref<SceneTransform> rig = parent->Parent() ? parent->Parent() : parent;
    // Only a rig of a camera animation goes: the camera may also sit under an object of the scene's own.
    if (mCameraAnimationGo && rig->Object() == mCameraAnimationGo) {
        SceneObject::Destroy(mCameraAnimationGo);
        mCameraAnimationGo = nullptr;
    }
    if (const Ref<TimerManager> timers = TimerManager::Instance()) timers->RemoveTimerByPrefix(kEndTimerPrefix);
}

}  // namespace kage
