// A panel's model preview inside a fixed set: a named root, an optional background and a camera placed by the set's
// row of the "modelstatic" table, drawn into a render texture as ModelViewer's is. It adds a copy of the scene's post
// effects, a self shadow at high quality, and effects and enchant materials found along fallback node paths; every
// load builds a new model. A second InitializeStatic replaces the first set and camera.
#pragma once

#include <cstdint>
#include <string>

#include "base/delegate.h"
#include "base/math.h"
#include "base/shared.h"
#include "engine/canvas/pointer_event.h"
#include "ui/view/model_preview_parts.h"

namespace kage {

class Any;
class Camera;
class CelShadingLight;
class Material;
class RawImage;
class RenderTexture;
class SceneTransform;
struct ImageEffectProfile;

class ModelViewerStatic : public ModelPreview, public ClickHandler, public DragHandler {
public:
    void InitializeStatic(int w, int h, std::string staticId, Vector3 pos, bool isdrag);
    void LoadModel(std::string modelId, int modelType, bool delay, int fashionID, std::string fashionParts,
                   std::string jewelryParts, uint8_t job, int64_t weaponId, int fmId);
    // Carries the weapon's star effect, or the enchant effect of the job at enchant level fmId.
    void LoadSuffixModel(std::string modelId, std::string suffix, int modelType, bool delay, int fashionID,
                         std::string fashionParts, std::string jewelryParts, uint8_t job, int64_t weaponId, int fmId);
    void LoadEffectModel(std::string modelId, std::string effectId, int modelType, bool delay, int fashionID,
                         std::string fashionParts, std::string jewelryParts, uint8_t job, int64_t weaponId, int fmId);
    void LoadFashion(std::string modelID, int fashionID, std::string fashionParts, std::string jewelryParts,
                     uint8_t job);
    void ShowStatic();
    void HideStatic();
    void DestroyModel();
    void SetModelRotation(Quaternion rotation);
    void ResetCelShadingLight();
    void SetCelShadingRotation(Vector3 offset);
    void OnPointerClick(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

    void CreateCamera();
    void CreateImageEffect();
    void DestroyImageEffect();
    void DelayLoadModel(std::string modelId, std::string suffix, std::string effectId, int modelType, int64_t weaponId,
                        int fmId);
    NO_SCRIPT void OnBgComplete(const Any& asset, const Any& row);
    NO_SCRIPT void OnModelComplete(const Any& asset, const Any& user);
    NO_SCRIPT void OnEffectComplete(const Any& asset, const Any& user);
    NO_SCRIPT void OnMateriaComplete(const Any& asset, const Any& user);
    void RegisterCelShadingLight();
    void UnRegisterCelShadingLight();

    int mWidth = 0;
    int mHeight = 0;
    Shared<RenderTexture> mRT;
    Ref<SceneTransform> mModelTrans;
    Ref<CelShadingLight> celShadingLight;
    Ref<CelShadingLight> mainCelShadingLight;
    Ref<SceneObject> mCameraObj;
    Ref<Camera> mCamera;
    Ref<SceneObject> mBgObj;
    Ref<SceneObject> mModelObj;
    Ref<SceneObject> mEffect;
    Shared<Material> mEffMat;
    Ref<RawImage> mCanvas;
    bool mCanDrag = false;
    std::string mModelId;
    Action onClick;
    Shared<ImageEffectProfile> imageEffect;
    // Set: hiding leaves the scene's light inactive.
    bool mIsCelLight = false;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void PlaceCamera(const std::string& layerName, Vector3 position, Vector3 rotation, Vector3 scale);
};

}  // namespace kage
