// What the panels' model previews share: the wait before a delayed load, and the copy of the scene camera's
// post-effect profile that a preview camera grades by (always as by day).
#pragma once

#include "base/delegate.h"
#include "base/ref.h"
#include "base/shared.h"

namespace kage {

class Camera;
class SceneObject;
struct ImageEffectProfile;

// A load that waits some seconds of frame time; a later one replaces it.
struct PreviewDelay {
    bool mDelay = false;
    float mDelayTime = 0.2f;
    float mDeltaTime = 0;
    Action mDelayCb;

    void Arm(Action call) {
        mDeltaTime = 0;
        mDelay = true;
        mDelayCb = std::move(call);
    }
    void Cancel() {
        mDelay = false;
        mDeltaTime = 0;
    }
    // Runs the waiting load once its time has passed.
    void Tick(float seconds) {
        if (!mDelay) return;
        mDeltaTime += seconds;
        if (mDelayTime >= mDeltaTime) return;
        Cancel();
        const Action call = mDelayCb;
        if (call) call();
    }
};

// Takes the units' aiming components off a preview model: a preview does not aim.
void StripAiming(const Ref<SceneObject>& model);

// The scene's own camera: the camera manager's current one, else the main camera. Preview cameras carry the main
// camera's tag too, so Camera::Main() alone may name one of them.
Ref<Camera> SceneCamera();

// Gives the preview camera a copy of the scene camera's profile, enabled as the scene's is and only at high quality,
// with the night and rain colour tables replaced by the day one. Returns the copy, or none when something is missing.
Shared<ImageEffectProfile> CopyPostEffects(const Ref<SceneObject>& previewCamera);

}  // namespace kage
