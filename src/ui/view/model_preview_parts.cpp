/*
 * Serves the model previews with a frame tick that releases a delayed load, and with helpers that
 * build the preview camera and light, hang effects, read pointer input and pick asset paths. The
 * free functions keep no state: each works on the objects it is given or on the current scene
 * camera and preferences. A camera goes through SetUpPreviewCamera first and gets its layer
 * afterwards, because the set-up clears the culling mask. CopyPostEffects asks SceneCamera for its
 * source, so the grading follows the scene and not another preview.
 */
#include "ui/view/model_preview_parts.h"

#include "camera/camera_manager.h"
#include "camera/cel_shading_light.h"
#include "camera/image_effect_behaviour.h"
#include "combat/arrow_aim_controller.h"
#include "combat/arrow_aim_ik.h"
#include "common/player_prefs_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/pointer_event.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game_tools/game_tools.h"
#include "resources/resources_define.h"
#include "unit/anim/animator_reciever_component.h"
#include "unit/anim/fashion_avatar_util.h"

namespace kage {

ModelPreview::ModelPreview() : mAvatar(MakeShared<FashionAvatarUtil>()) {}

// Drives mDelay. A subclass that overrides this has to call it, or a load scheduled with a delay
// never runs.
void ModelPreview::OnFrame() { mDelay.Tick(Time::Delta()); }

void ModelPreview::HangEffect(const Ref<SceneObject>& effect, const Ref<SceneTransform>& point, bool unitScale) const {
    const Ref<SceneTransform> t = effect->Transform();
    t->SetParent(point, false);
    t->SetLocalPosition(Vector3::Zero());
    t->SetLocalRotation(Quaternion::Identity());
    if (unitScale) t->SetLocalScale(Vector3::One());
    const int layer = Layers::Find(LayerName);
    // A negative index counts as no such layer, and the effect then keeps the layer it came with.
    if (layer >= 0) GameTools::SetLayer(t, layer);
}

void SetUpPreviewCamera(Camera& camera) {
    camera.clear = CameraClear::Color;
    // Alpha 0 keeps the texture transparent wherever no model is drawn.
    camera.backgroundColor = Color{0, 0, 0, 0};
    camera.orthographic = false;
    camera.fieldOfView = 30;
    camera.nearClipPlane = 0.2f;
    camera.farClipPlane = 1000;
    camera.viewport = Rect{0, 0, 1, 1};
    camera.allowMultisampling = true;
    camera.cullingMask = 0;
}

Ref<CelShadingLight> AddPreviewLight(const Ref<SceneObject>& cameraObject, Quaternion rotation) {
    const Ref<SceneObject> light = SceneObject::Create(std::string(kPreviewLightName), cameraObject->Transform());
    const Ref<CelShadingLight> own = light->AddComponent<CelShadingLight>();
    light->Transform()->SetLocalPosition(Vector3::Zero());
    light->Transform()->SetLocalScale(Vector3::One());
    light->Transform()->SetLocalRotation(rotation);
    return own;
}

Ref<CelShadingLight> LightUnder(const Ref<Camera>& camera) {
    return camera ? camera->Object()->GetComponentInChildren<CelShadingLight>(true) : nullptr;
}

bool DrawnInWorld(const Ref<RawImage>& image) {
    // No image, no canvas above it and a canvas without a world camera all give false.
    const Ref<Canvas> canvas = image ? Canvas::Nearest(image->Transform()) : nullptr;
    return canvas && canvas->WorldCamera();
}

void TurnByDrag(const Ref<SceneTransform>& model, const PointerEvent& event) {
    if (!model) return;
    const Vector3 angles = model->LocalEulerAngles();
    // The drag is subtracted: a yaw of 30 with a sideways delta of 10 becomes 20. The other two
    // angles are written back unchanged.
    model->SetLocalEulerAngles({angles.x, angles.y - event.delta.x, angles.z});
}

void ClickUnlessDragged(const PointerEvent& event, const Action& onClick) {
    if (event.dragging) return;
    // The copy keeps the delegate alive while it runs, even if the handler replaces or clears the
    // one that onClick refers to.
    const Action call = onClick;
    if (call) call();
}

// Kind 1 ignores modelId and takes its path from the avatar, so the avatar must have its data
// preloaded before the call. The other kinds append modelId to their folder as it is.
std::optional<std::string> PreviewModelPath(const FashionAvatarUtil& avatar, int modelType, std::string_view modelId) {
    switch (modelType) {
        case 1:
            return avatar.GetModelLoadPath();
        case 2:
            return ResourcesDefine::GetCharacterNpcPath() + std::string(modelId);
        case 3:
            return ResourcesDefine::GetCharacterPartnerPath() + std::string(modelId);
        case 4:
            return ResourcesDefine::GetCharacterWeaponPath() + std::string(modelId);
        default:
            return std::nullopt;
    }
}

std::string CommonEffectPath(std::string_view id) {
    return ResourcesDefine::GetSkillEffectPath() + "Common/" + std::string(id);
}

void StripAiming(const Ref<SceneObject>& model) {
    if (!model) return;
    if (const Ref<ArrowAIMIK> aim = model->GetComponent<ArrowAIMIK>()) SceneObject::DestroyImmediate(aim);
    if (const Ref<ArrowAimController> aim = model->GetComponent<ArrowAimController>())
        SceneObject::DestroyImmediate(aim);
}

Ref<Camera> SceneCamera() {
    if (const Ref<CameraManager> cameras = CameraManager::Instance()) {
        if (cameras->mCurrentCamera) return cameras->mCurrentCamera;
    }
    return Camera::Main();
}

Shared<ImageEffectProfile> CopyPostEffects(const Ref<SceneObject>& previewCamera) {
    const Ref<Camera> main = SceneCamera();
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    // The checks on this line and on the source profile come before a component is added, so a
    // null return leaves the preview camera as it was.
    if (!main || !previewCamera || !prefs) return nullptr;
    const Ref<ImageEffectBehaviour> source = main->GetComponent<ImageEffectBehaviour>();
    if (!source || !source->profile) return nullptr;
    Ref<ImageEffectBehaviour> own = previewCamera->GetComponent<ImageEffectBehaviour>();
    if (!own) own = previewCamera->AddComponent<ImageEffectBehaviour>();
    // The tables are swapped in a copy, because writing to the source profile would change the
    // grading of the scene itself.
    const Shared<ImageEffectProfile> copy = MakeShared<ImageEffectProfile>(*source->profile);
    UserLutModel::Settings lut = copy->userLut.settings();
    lut.lutNight = lut.lutDay;
    lut.lutDayRain = lut.lutDay;
    copy->userLut.Setsettings(lut);
    own->profile = copy;
    // Both conditions are read once: a later change of the quality option or of the scene's effect
    // shows only after another call.
    own->SetEnabled(source->Enabled() && prefs->GameOptions_Quality() == "High");
    return copy;
}

}  // namespace kage
