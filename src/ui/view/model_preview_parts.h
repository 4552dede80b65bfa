// What the panels' model previews share: the wait before a delayed load, the members every preview carries, the
// set-up of a preview camera and its light, and the copy of the scene camera's post-effect profile that a preview
// camera grades by (always as by day).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/delegate.h"
#include "base/math.h"
#include "base/ref.h"
#include "base/shared.h"
#include "engine/core/component.h"

namespace kage {

class AnimatorRecieverComponent;
class Camera;
class CelShadingLight;
class FashionAvatarUtil;
class PointerEvent;
class RawImage;
class SceneObject;
class SceneTransform;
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
    // Runs the load now, dropping one that waits, or makes it wait; `waited` counts as time already passed.
    void Schedule(bool delay, Action call, float waited = 0) {
        if (!delay) {
            Cancel();
            if (call) call();
            return;
        }
        Arm(std::move(call));
        mDeltaTime = waited;
    }
};

// What every model preview carries: the dresser of its model, the wait of a delayed load, and the names that
// scripts read on any preview.
class ModelPreview : public Component {
public:
    ModelPreview();

    PROPERTY float DelayTime() const { return mDelay.mDelayTime; }
    void SetDelayTime(float seconds) { mDelay.mDelayTime = seconds; }
    PROPERTY Ref<SceneObject> CloneObject() const { return mClone; }
    void SetCloneObject(Ref<SceneObject> clone) { mClone = clone; }
    PROPERTY Ref<AnimatorRecieverComponent> Animtor() const { return mAnimtor; }
    void SetAnimtor(Ref<AnimatorRecieverComponent> animtor) { mAnimtor = animtor; }

    Ref<SceneObject> mClone;
    Ref<AnimatorRecieverComponent> mAnimtor;
    Shared<FashionAvatarUtil> mAvatar;
    std::string LayerName;
    float FieldofView = 0;

protected:
    void OnFrame() override;
    // Hangs an effect at `point` (none: the scene's top) with no offset and no turn, its scale reset too when
    // `unitScale`, and puts its hierarchy on the preview's layer when that layer exists.
    void HangEffect(const Ref<SceneObject>& effect, const Ref<SceneTransform>& point, bool unitScale) const;

    PreviewDelay mDelay;
};

// The name of the cel-shading light below a preview camera.
inline constexpr std::string_view kPreviewLightName = "celsLight";

// A preview camera draws with a clear background, in perspective, over the whole texture, and sees nothing until a
// layer is given.
void SetUpPreviewCamera(Camera& camera);
// The preview's own cel-shading light, hung below the camera object at its place with `rotation`.
Ref<CelShadingLight> AddPreviewLight(const Ref<SceneObject>& cameraObject, Quaternion rotation);
// The cel-shading light below a camera, inactive ones included.
Ref<CelShadingLight> LightUnder(const Ref<Camera>& camera);
// Whether the canvas that holds the preview's image is drawn by a world camera: the preview light only counts then.
bool DrawnInWorld(const Ref<RawImage>& image);

// Turns the model about its up axis as the pointer drags sideways.
void TurnByDrag(const Ref<SceneTransform>& model, const PointerEvent& event);
// Calls `onClick` for a click that ends no drag.
void ClickUnlessDragged(const PointerEvent& event, const Action& onClick);

// The template path of a preview's model by its kind (1: the player in the preloaded costume, 2: an NPC, 3: a
// partner, 4: a weapon), before any suffix; none for another kind.
std::optional<std::string> PreviewModelPath(const FashionAvatarUtil& avatar, int modelType, std::string_view modelId);

// The path of a shared effect by its id.
std::string CommonEffectPath(std::string_view id);

// Takes the units' aiming components off a preview model: a preview does not aim.
void StripAiming(const Ref<SceneObject>& model);

// The scene's own camera: the camera manager's current one, else the main camera. Preview cameras carry the main
// camera's tag too, so Camera::Main() alone may name one of them.
Ref<Camera> SceneCamera();

// Gives the preview camera a copy of the scene camera's profile, enabled as the scene's is and only at high quality,
// with the night and rain colour tables replaced by the day one. Returns the copy, or none when something is missing.
Shared<ImageEffectProfile> CopyPostEffects(const Ref<SceneObject>& previewCamera);

}  // namespace kage
