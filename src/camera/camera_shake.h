// Shakes the views of the main camera and of its black-mask child in decaying sine waves. The transforms never move:
// a shake replaces the cameras' view and culling matrices until it ends, and shakes running together on one camera
// are averaged, not added. The mean interface offset of the frame is left in shakeRect.
#pragma once

#include "base/delegate.h"
#include "base/list.h"
#include "base/map.h"
#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

class Camera;

// What one shake of one camera holds.
struct ShakeState {
    Vector3 startPosition;
    Quaternion startRotation;
    Vector2 guiStartPosition;
    Vector3 shakePosition;
    Quaternion shakeRotation;
    Vector2 guiShakePosition;
};

// Named as the camera template and the scripts name it.
class _CameraShake : public Component {
public:
    static inline Ref<_CameraShake> instance;

    // The cameras to shake; completed when it is enabled.
    SAVED List<Ref<Camera>> cameras;
    // Authored defaults; the game passes its own values.
    SAVED int numberOfShakes = 2;
    SAVED Vector3 shakeAmount{1, 1, 1};
    SAVED Vector3 rotationAmount{1, 1, 1};
    SAVED float distance = 0.1f;
    SAVED float speed = 50;
    SAVED float decay = 0.2f;
    SAVED float guiShakeModifier = 1;
    SAVED bool multiplyByTimeScale = true;
    // x and y take the mean interface offset of each frame, in pixels.
    Rect shakeRect;
    bool shaking = false;
    // Nothing here cancels shakes.
    bool cancelling = false;
    NO_SCRIPT Map<Ref<Camera>, List<Shared<ShakeState>>> states;
    NO_SCRIPT Map<Ref<Camera>, int> shakeCount;
    Delegate<void()> cameraShakeStarted;
    Delegate<void()> allCameraShakesCompleted;

    // One shake on every listed camera. `speed` is radians a second of real time, and a speed of 0 or less ends the
    // shake at once; `decay` is the share lost each cycle, held to 0..1; amplitudes follow the time scale when
    // `multiplyByTimeScale` is set. A cycle is a half wave, or a full one with `pingpong`.
    void DoShake(int numberOfShakes, Vector3 shakeAmount, Vector3 rotationAmount, float distance, float speed,
                 float decay, float guiShakeModifier, bool multiplyByTimeScale, bool pingpong);
    // The same; `callback` is called as each camera's shake ends.
    void DoShake(int numberOfShakes, Vector3 shakeAmount, Vector3 rotationAmount, float distance, float speed,
                 float decay, float guiShakeModifier, bool multiplyByTimeScale, Delegate<void()> callback,
                 bool pingpong);

private:
    struct Wave {
        Vector3 seed;
        int numberOfShakes = 0;
        Vector3 shakeAmount;
        Vector3 rotationAmount;
        float distance = 0;
        float speed = 0;
        float decay = 0;
        float guiShakeModifier = 0;
        bool multiplyByTimeScale = false;
        bool pingpong = false;
        Delegate<void()> callback;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    Routine Shake(Ref<Camera> camera, Wave wave);
    void Apply(const Ref<Camera>& camera);
    void Restore(const Ref<Camera>& camera);
};

}  // namespace kage
