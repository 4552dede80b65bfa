/*
 * One DoShake call starts a routine per camera, and each routine writes its own ShakeState every
 * frame before Apply folds that camera's states into one view. states and shakeCount, both keyed
 * by camera, tie overlapping routines together: the one that brings the count to zero restores the
 * camera and drops its states. Disabling the component stops the routines and does that cleanup in
 * their place.
 */
#include "camera/camera_shake.h"

#include <cmath>
#include <numbers>

#include "common/log_manager.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game_tools/game_tools.h"

namespace kage {
namespace {

constexpr std::string_view kBlackChild = "PreviewCamera";
// Amplitudes at or below this have died away.
constexpr float kFaded = 0.001f;

float Sign(float seed) { return seed > 0.5f ? 1.0f : -1.0f; }

// Pixels that one world unit covers one unit ahead of the camera.
float PixelsPerUnit(const Camera& camera) {
    // Half the view's height at a distance of one. A field of view of 90 degrees gives tan 45° =
    // 1, so a camera 1080 pixels high covers 540 pixels per unit.
    const float halfView = std::tan(camera.fieldOfView * 0.5f * std::numbers::pi_v<float> / 180);
    return halfView > 0 ? static_cast<float>(camera.PixelHeight()) / (2 * halfView) : 0;
}

}  // namespace

void _CameraShake::OnEnabled() {
    if (cameras.IsEmpty()) {
        if (const Ref<Camera> own = Object()->GetComponent<Camera>()) {
            cameras.Add(own);
        } else if (const Ref<Camera> main = Camera::Main()) {
            cameras.Add(main);
        }
    }
    if (cameras.IsEmpty()) LogManager::LogError("Camera Shake: No cameras assigned in the inspector!");
    if (const Ref<SceneTransform> child = Transform()->Find(kBlackChild)) {
        const Ref<Camera> black = child->Object()->GetComponent<Camera>();
        // The black child joins an authored list too; the Contains test keeps a second enable from
        // adding it twice.
        if (black && !cameras.Contains(black)) cameras.Add(black);
    }
    instance = this;
}

// Routines die with the component, so a shake cut short must still give the cameras their own matrices back.
void _CameraShake::OnDisabled() {
    // A shake stopped here reaches neither allCameraShakesCompleted nor its own callback.
    StopAllRoutines();
    for (const auto& [camera, list] : states) Restore(camera);
    states.Clear();
    shakeCount.Clear();
    shaking = false;
}

void _CameraShake::DoShake(int shakes, Vector3 amount, Vector3 rotation, float reach, float rate, float loss,
                           float guiModifier, bool byTimeScale, bool pingpong) {
    DoShake(shakes, amount, rotation, reach, rate, loss, guiModifier, byTimeScale, nullptr, pingpong);
}

void _CameraShake::DoShake(int shakes, Vector3 amount, Vector3 rotation, float reach, float rate, float loss,
                           float guiModifier, bool byTimeScale, Delegate<void()> callback, bool pingpong) {
    // The seed is drawn once per call, so the cameras of one call move with the same signs.
    const Wave wave{.seed = Random::InsideUnitSphere(),
                    .numberOfShakes = shakes,
                    .shakeAmount = amount,
                    .rotationAmount = rotation,
                    .distance = reach,
                    .speed = rate,
                    .decay = loss,
                    .guiShakeModifier = guiModifier,
                    .multiplyByTimeScale = byTimeScale,
                    .pingpong = pingpong,
                    .callback = std::move(callback)};
    // A snapshot: a routine may run on to its first wait, and a callback may change the list.
    const List<Ref<Camera>> listed = cameras;
    for (const Ref<Camera>& camera : listed) {
        if (camera && Object()->ActiveInHierarchy()) Shake(camera, wave);
    }
}

Routine _CameraShake::Shake(Ref<Camera> camera, Wave wave) {
    if (!camera->Object()->ActiveInHierarchy()) co_await NextFrame{};
    // The camera may have been destroyed during the wait.
    if (!camera) co_return;
    const Vector3 sign{Sign(wave.seed.x), Sign(wave.seed.y), Sign(wave.seed.z)};
    if (!shaking) {
        shaking = true;
        if (const Delegate<void()> started = cameraShakeStarted) started();
    }
    ++shakeCount[camera];

    int remaining = wave.numberOfShakes;
    float reach = wave.distance;
    float turn = 1;
    double start = Time::RealNow();
    const float scale = wave.multiplyByTimeScale ? GameTools::TimeScale() : 1;
    const float pixels = PixelsPerUnit(*camera) * wave.guiShakeModifier * scale;
    const float cycle = (wave.pingpong ? 2 : 1) * std::numbers::pi_v<float>;
    // With a decay of 0.2 a reach of 0.1 falls to 0.08 after one cycle and 0.064 after two.
    const float kept = 1 - std::clamp(wave.decay, 0.0f, 1.0f);
    const Shared<ShakeState> state = MakeShared<ShakeState>(ShakeState{
        .startPosition = camera->Transform()->Position(),
        .startRotation = camera->Transform()->Rotation(),
        .guiStartPosition = {shakeRect.x, shakeRect.y},
    });
    // The map and this routine share the state, so what the loop writes is what Apply reads.
    states[camera].Add(state);

    while (remaining > 0 && wave.speed > 0 && camera) {
        if (wave.rotationAmount != Vector3::Zero() && turn <= kFaded) break;
        // A channel that was not asked for must not end the shake. Without the distance test, a
        // shake that only rotates, with a distance of 0, would stop before its first frame.
        if (wave.shakeAmount != Vector3::Zero() && wave.distance != 0 && reach <= kFaded) break;
        // The difference is taken in double and only then narrowed, so a long uptime does not
        // coarsen the phase.
        const float t = static_cast<float>(Time::RealNow() - start) * wave.speed;
        const float sinT = std::sin(t);
        const float cosT = std::cos(t);
        const Vector3 amount = wave.shakeAmount * (reach * scale);
        const Vector3 rotation = wave.rotationAmount * (turn * scale);
        state->shakePosition = {sign.x * sinT * amount.x, sign.y * cosT * amount.y, sign.z * sinT * amount.z};
        state->shakeRotation =
            Quaternion::Euler(sign.x * cosT * rotation.x, sign.y * sinT * rotation.y, sign.z * cosT * rotation.z);
        // Runs against the camera's offset. pixels already holds the time scale, so this uses
        // wave.shakeAmount and not amount, which would apply the scale twice.
        state->guiShakePosition = {-sign.x * sinT * wave.shakeAmount.x * reach * pixels,
                                   -sign.y * cosT * wave.shakeAmount.y * reach * pixels};
        Apply(camera);
        // At most one cycle is counted per frame and the overshoot is dropped. At a speed of 50 a
        // half wave takes about 0.063 s, so longer frames stretch the shake.
        if (t > cycle) {
            start = Time::RealNow();
            reach *= kept;
            turn *= kept;
            --remaining;
        }
        co_await NextFrame{};
    }

    int& count = shakeCount[camera];
    if (--count <= 0) {
        shakeCount.Remove(camera);
        shaking = false;
        Restore(camera);
        states.Remove(camera);
        // The camera's entries are gone by now, so a handler may start a new shake with a fresh
        // count and list.
        if (const Delegate<void()> completed = allCameraShakesCompleted) completed();
    } else if (List<Shared<ShakeState>>* list = states.Find(camera)) {
        // Other shakes still run on this camera; from the next Apply the mean is taken without
        // this one.
        list->Remove(state);
    }
    if (const Delegate<void()> callback = wave.callback) callback();
}

// The mean of the camera's shakes: positions and interface offsets averaged, rotations summed on one hemisphere and
// normalised, so that a shake alone keeps its own rotation.
void _CameraShake::Apply(const Ref<Camera>& camera) {
    const List<Shared<ShakeState>>* list = states.Find(camera);
    if (!list || list->IsEmpty()) return;
    Vector3 offset;
    Vector2 gui;
    Quaternion sum{0, 0, 0, 0};
    const Quaternion first = (*list)[0]->shakeRotation;
    for (const Shared<ShakeState>& state : *list) {
        offset = offset + state->shakePosition;
        gui = gui + state->guiShakePosition;
        Quaternion q = state->shakeRotation;
        // q and -q are the same turn, yet their sum would cancel to nothing.
        if (Quaternion::Dot(q, first) < 0) q = {-q.x, -q.y, -q.z, -q.w};
        sum = {sum.x + q.x, sum.y + q.y, sum.z + q.z, sum.w + q.w};
    }
    const float count = static_cast<float>(list->Count());
    offset = offset / count;
    gui = gui / count;
    const Quaternion rotation = sum.Normalized();
    // The camera's own world-to-local, which leaves out scale as its default view does.
    const Ref<SceneTransform> place = camera->Transform();
    const Quaternion unturn = Quaternion::Inverse(place->Rotation());
    const Matrix4x4 toLocal = Matrix4x4::TRS(unturn * -place->Position(), unturn, Vector3::One());
    // The offset is applied after the world-to-local step, so the shake follows the camera's axes
    // and not the world's. The scale of -1 flips forward to the -z of view space.
    const Matrix4x4 view = Matrix4x4::TRS(offset, rotation, {1, 1, -1}) * toLocal;
    camera->SetViewMatrix(view);
    // A negative z offset adds its size to every depth, so the culling near plane moves out by as
    // much: 0.3 with an offset of -0.1 becomes 0.4.
    const float near = camera->nearClipPlane - std::min(offset.z, 0.0f);
    camera->SetCullingMatrix(Matrix4x4::Perspective(camera->fieldOfView, camera->Aspect(), near, camera->farClipPlane) *
                             view);
    // All cameras share this rectangle, so it keeps the mean of the camera applied last.
    shakeRect.x = gui.x;
    shakeRect.y = gui.y;
}

void _CameraShake::Restore(const Ref<Camera>& camera) {
    if (camera) {
        camera->ResetViewMatrix();
        camera->ResetCullingMatrix();
    }
    // Cleared even when the camera itself has been destroyed.
    shakeRect.x = 0;
    shakeRect.y = 0;
}

}  // namespace kage
