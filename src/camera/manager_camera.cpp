/*
 * Passes camera requests from other code on to the live camera objects. Nothing is cached: the
 * manager or main camera is looked up on each call, so a replaced camera is picked up at once.
 */
#include "camera/manager_camera.h"

#include "app/core/services/camera.h"
#include "camera/camera_manager.h"
#include "camera/image_effect_behaviour.h"
#include "engine/render/camera.h"

namespace kage {
namespace {

class CameraManagerCamera final : public CameraService {
public:
    void ChangeCameraMode(CameraMode mode, bool restDirect) override {
        CameraManager::Instance()->ChangeCameraMode(mode, restDirect);
    }
    // Returns false when there is no main camera or it carries no image effects; true means the
    // new state was applied.
    bool EnableImageEffects(bool on) override {
        const Ref<Camera> camera = Camera::Main();
        const Ref<ImageEffectBehaviour> effects = camera ? camera->GetComponent<ImageEffectBehaviour>() : nullptr;
        if (!effects) return false;
        effects->SetEnabled(on);
        return true;
    }
};

}  // namespace

CameraService& ManagerCamera() {
    static CameraManagerCamera camera;
    return camera;
}

}  // namespace kage
