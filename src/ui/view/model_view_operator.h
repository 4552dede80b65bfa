// The dressing room: the local player's costume model stood in the world at the player's place, seen by the game
// camera while every other unit is hidden from it, turned by dragging over the panel, and cut part by part through
// its ModelCutter. A FashionAvatarUtil dresses it.
#pragma once

#include <string>

#include "base/delegate.h"
#include "base/math.h"
#include "base/shared.h"
#include "engine/canvas/pointer_event.h"
#include "ui/view/model_preview_parts.h"

namespace kage {

class Any;
class Camera;
class ModelCutter;
class RawImage;
class SceneTransform;
struct FashionPartItem;

class ModelViewOperator : public ModelPreview, public ClickHandler, public DragHandler, public PressHandler {
public:
    // `w` and `h` are not used: the game camera draws the model.
    void Initialize(int w, int h, bool isdrag);
    void LoadFashion(std::string modelID, int fashionID, std::string fashionParts, std::string jewelryParts,
                     uint8_t job);
    // The costume without cut parts, with the jewelry now worn.
    void PreviewLoadFashion(int fashionID);
    void LoadModel(bool delay);
    void DestroyModel();
    // Without a model the weapon waits for the next one.
    void PutOnSingleWeapon(int weaponID);
    // 2: the weapon show, unless the weapon is still loading; 1: looking at the weapon.
    void PlayAction(int i);
    void UpdateJewelry(std::string parts);
    void PutOnSingleJewelry(int jewelryID);
    void UpdateFashionColor(int fashionID, std::string parts, std::string modelID);
    void StartCutting();
    void StopCutting();
    void CutFashionPart(std::string name);
    void ResetFashionPart();
    void UpdateFashionParts();
    void HightLightPart(int part);
    void ResetHightLightPart();
    // The part kind of the part object of that name, and its row; -1 and none for another name.
    int GetFashionPart(std::string name, Shared<FashionPartItem>& item);
    // Raises the click on a part with the part's name, or with nothing.
    void CheckClickPart();
    void SetCameraSee(int val);
    void ShowEffect();
    void HideEffect();
    void ZoomIn() {}
    void ZoomOut() {}
    void ResetCelShadingLight() {}
    void RegisterCelShadingLight() {}
    void UnRegisterCelShadingLight() {}
    void SetCelShadingRotation() {}
    void RefreshSelfShadowObject() {}

    void OnPointerClick(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    NO_SCRIPT void ShowModel();
    NO_SCRIPT void HideModel();
    NO_SCRIPT void DelayLoadModel();
    NO_SCRIPT void OnModelComplete(const Any& asset, const Any& user);
    NO_SCRIPT void SetCameraLookAt(Ref<SceneTransform> target);
    NO_SCRIPT void OnPlayWeaponShow(const Any& none);

    Ref<SceneObject> mCameraObj;
    Ref<SceneTransform> mModelTrans;
    Ref<Camera> mCamera;
    Ref<RawImage> mCanvas;
    bool mCanDrag = false;
    std::string mModelId;
    Action onClick;
    Ref<ModelCutter> mCutter;
    bool isDestroyed = false;
    int mWeaponID = -1;
    Ref<SceneTransform> mLookAt;
    // (0, 0) for none.
    Vector2 mOldPos;

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void DropWrapper();
};

}  // namespace kage
