// A 3D model shown inside a panel: the local player in a costume, an NPC, a partner or a weapon, drawn by a camera of
// its own into a render texture that the raw image on the same object displays. The model is framed by its row of
// the "modelviewer" table, dressed by a FashionAvatarUtil and may carry a named effect and a weapon enchant effect.
// While shown, the preview's cel-shading light is the active one; it is registered once while shown and given back
// once when hidden, so that panels refreshing their model cannot strand the scene's own light.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/delegate.h"
#include "base/list.h"
#include "base/math.h"
#include "base/shared.h"
#include "engine/canvas/pointer_event.h"
#include "ui/view/model_preview_parts.h"

namespace kage {

class Any;
class Camera;
class CelShadingLight;
class RawImage;
class RenderTexture;
class SceneTransform;
struct ImageEffectProfile;

class ModelViewer : public ModelPreview, public ClickHandler, public DragHandler {
public:
    // Prepares the camera, and a w × h texture when the size changed; a size of 0 binds no texture.
    void Initialize(int w, int h, bool isdrag);
    void LoadModel(std::string modelId, int modelType, Vector3 pos, bool delay, int fashionID, std::string fashionParts,
                   std::string jewelryParts, uint8_t job, int64_t weaponId, int fmId);
    void LoadModelAndPlane(std::string modelId, int modelType, Vector3 pos, Ref<SceneObject> go, bool delay,
                           int fashionID, std::string fashionParts, std::string jewelryParts, uint8_t job);
    // The suffix names the framing row, the wrapper and the effect node, not the template.
    void LoadSuffixModel(std::string modelId, std::string suffix, int modelType, Vector3 pos, bool delay, int fashionID,
                         std::string fashionParts, std::string jewelryParts, uint8_t job, int64_t weaponId, int fmId);
    void LoadEffectModel(std::string modelId, std::string effectId, int modelType, Vector3 pos, bool delay,
                         int fashionID, std::string fashionParts, std::string jewelryParts, uint8_t job);
    // The costume that the next model completion applies.
    void LoadFashion(std::string modelID, int fashionID, std::string fashionParts, std::string jewelryParts,
                     uint8_t job);
    void ShowModel();
    void HideModel();
    void DestroyModel();
    void ResetCelShadingLight();
    // Preloads the paths as one load task.
    void LoadModelWithEffects(List<std::string> models);
    void OnModelsComplete() {}
    void OnModelProgress(float) {}

    void OnPointerClick(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

    void CreateCamera();
    void DelayLoadModel(std::string modelId, std::string suffix, std::string effectId, int modelType,
                        Ref<SceneObject> plane, std::optional<Vector3> pos, uint8_t job, int64_t weaponId, int fmId);
    void LoadEffect(std::string path, Ref<SceneObject> plane, uint8_t job, int64_t weaponId, int fmId);
    NO_SCRIPT void OnModelComplete(const Any& asset, const Any& user);
    NO_SCRIPT void OnEffectComplete(const Any& asset, const Any& user);
    void CreateFMEffect(Ref<SceneTransform> trans, int64_t weaponId, int fmId, int job);
    NO_SCRIPT void LoadWeaponFMEffectComplete(const Any& asset, const Any& point);
    void RegisterCelShadingLight();
    void UnRegisterCelShadingLight();
    void SetCelShadingRotation();
    void CreateImageEffect();
    void DestroyImageEffect();
    void RefreshSelfShadowObject(Ref<SceneObject>, Ref<Camera>) {}

    int mWidth = 0;
    int mHeight = 0;
    Shared<RenderTexture> mRT;
    Ref<SceneObject> mCameraObj;
    Ref<SceneTransform> mModelTrans;
    Ref<CelShadingLight> celShadingLight;
    Ref<CelShadingLight> mainCelShadingLight;
    Ref<Camera> mCamera;
    Ref<SceneObject> mEffect;
    Ref<RawImage> mCanvas;
    std::optional<Vector3> mPos;
    bool mCanDrag = false;
    std::string mModelId;
    std::string mEffectId;
    Action onClick;
    // The previews whose light is registered now.
    static inline int mShaderNumber = 0;
    Shared<ImageEffectProfile> imageEffect;
    std::string mOldPath;
    int64_t mOldWeaponID = 0;
    int64_t mOldfmID = -1;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    // Whether this preview's light is among those counted in mShaderNumber.
    bool mLightRegistered = false;
};

}  // namespace kage
