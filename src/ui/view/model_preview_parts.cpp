#include "ui/view/model_preview_parts.h"

#include "app/core/player_prefs_manager.h"
#include "camera/camera_manager.h"
#include "camera/image_effect_behaviour.h"
#include "combat/arrow_aim_controller.h"
#include "combat/arrow_aim_ik.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"

namespace kage {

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
    if (!main || !previewCamera || !prefs) return nullptr;
    const Ref<ImageEffectBehaviour> source = main->GetComponent<ImageEffectBehaviour>();
    if (!source || !source->profile) return nullptr;
    Ref<ImageEffectBehaviour> own = previewCamera->GetComponent<ImageEffectBehaviour>();
    if (!own) own = previewCamera->AddComponent<ImageEffectBehaviour>();
    const Shared<ImageEffectProfile> copy = MakeShared<ImageEffectProfile>(*source->profile);
    UserLutModel::Settings lut = copy->userLut.settings();
    lut.lutNight = lut.lutDay;
    lut.lutDayRain = lut.lutDay;
    copy->userLut.Setsettings(lut);
    own->profile = copy;
    own->SetEnabled(source->Enabled() && prefs->GameOptions_Quality() == "High");
    return copy;
}

}  // namespace kage
