/*
 * Plays scripted camera moves as path tweens, either to a given point and rotation or along a
 * glide prefab picked by a start and an end number. The prefab route is asynchronous: the request
 * parks the caller's callback in the manager, and the load handler copies the authored path onto
 * the camera's own path component and starts the tween. Both routes need that component on the
 * camera and build the tween through one helper.
 */
#include "camera/camera_manager.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tweens.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"

namespace kage {
namespace {

constexpr int kPathResolution = 10;

// The unscaled clock keeps the move running while game time is slowed or stopped. A curve without
// keys leaves the named ease in force.
Shared<Tween> PathTween(const Ref<SceneTransform>& transform, const PathAnimation& path) {
    Shared<Tween> tween =
        Tweens::FollowPath(transform, path.waypoints, path.duration, PathKind::CatmullRom, kPathResolution);
    tween->WithEase(path.ease);
    if (!path.easeCurve.keys.IsEmpty()) tween->WithCurve(path.easeCurve);
    tween->WithClock(TweenClock::Unscaled);
    return tween;
}

}  // namespace

// The callback runs when the path tween completes; a null camera, or one without a PathAnimation,
// returns early and never calls it.
void CameraManager::MoveCreateCamera(Ref<SceneObject> camera, Vector3 target, Vector3 roation, float duration,
                                     Delegate<void()> func) {
    if (!camera) return;
    const Ref<SceneTransform> transform = camera->Transform();
    Tween::PauseAll(transform);
    const Ref<PathAnimation> path = camera->GetComponent<PathAnimation>();
    if (!path) return;
    path->duration = duration;
    path->ease = Ease::Linear;
    path->pathKind = PathKind::Linear;
    path->orientation = PathOrientation::None;
    path->waypoints = {target};
    Tweens::Rotate(transform, roation, duration, RotateMode::Shortest);
    PathTween(transform, *path)->OnComplete([func] {
        if (func) func();
    });
}

void CameraManager::MoveCreateCamera(Ref<SceneObject> camera, int startPos, int endPos, Delegate<void()> func) {
    if (!camera) return;
    Tween::RewindAll(camera->Transform());
    // Stored before the load is requested, so that it is in place whenever the handler's tween
    // ends. The manager has one slot: a later call replaces the callback.
    mCreateCameraFunc = func;
    const Ref<IResManager> resources = IResManager::Instance();
    if (!resources) return;
    const std::string name = "CameraGlide_" + std::to_string(startPos) + "_" + std::to_string(endPos);
    resources->LoadAsset(ResourcesDefine::GetCharacterOtherPath() + name, {this, &CameraManager::LoadMoveResComplete},
                         Any(camera), IResExtend::Prefab, true, false);
}

void CameraManager::LoadMoveResComplete(const Any& asset, const Any& cameraObject) {
    const Ref<SceneObject> glide = asset.As<Ref<SceneObject>>();
    const Ref<SceneObject> camera = cameraObject.As<Ref<SceneObject>>();
    if (!glide || !camera) return;
    const Ref<SceneTransform> transform = camera->Transform();
    transform->SetPosition(glide->Transform()->Position());
    transform->SetRotation(glide->Transform()->Rotation());
    const Ref<PathAnimation> authored = glide->GetComponent<PathAnimation>();
    const Ref<PathAnimation> path = camera->GetComponent<PathAnimation>();
    if (!authored || !path) return;
    // The component is reused from glide to glide, so points left from an earlier one would
    // otherwise come first.
    path->waypoints.Clear();
    for (const Vector3& point : authored->waypoints) path->waypoints.Add(point);
    path->duration = authored->duration;
    path->pathKind = authored->pathKind;
    path->local = authored->local;
    path->resolution = authored->resolution;
    path->closed = authored->closed;
    path->lockRotation = authored->lockRotation;
    path->orientation = authored->orientation;
    path->lookAtPosition = authored->lookAtPosition;

    const Shared<Tween> tween = PathTween(transform, *path);
    const PathOrientation orientation = path->orientation;
    const Ref<SceneTransform> lookedAt = path->lookAtTransform;
    const Vector3 lookedAtPosition = path->lookAtPosition;
    // Shared, because the update callback captures by value yet has to carry the last position
    // from one update to the next.
    auto last = MakeShared<Vector3>(transform->Position());
    tween->OnUpdate([transform, orientation, lookedAt, lookedAtPosition, last] {
        if (!transform) return;
        const Vector3 now = transform->Position();
        // A step of 0.00001 or less gives no usable heading, so the rotation stands. A step from
        // (0, 0, 0) to (0, 0, 0.1) faces the camera along +z.
        if (orientation == PathOrientation::AlongPath && Vector3::Distance(now, *last) > 1e-5f) {
            transform->SetRotation(Quaternion::LookRotation(now - *last));
        } else if (orientation == PathOrientation::LookAtTransform && lookedAt) {
            transform->LookAt(lookedAt->Position());
        } else if (orientation == PathOrientation::LookAtPosition) {
            transform->LookAt(lookedAtPosition);
        }
        *last = now;
    });
    tween->OnComplete([self = Ref<CameraManager>(this)] {
        if (!self) return;
        // Runs a local copy, so a callback that starts another glide can replace the stored one
        // while it is still executing.
        if (const Delegate<void()> done = self->mCreateCameraFunc) done();
    });
}

}  // namespace kage
