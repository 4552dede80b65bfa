// The character being created, or a costume tried on it, as a real model under a parent that the creation screen
// gives, on the "Player" layer: dressed by a FashionAvatarUtil, with its weapon costume and the weapon's enchant or
// star effect, and animated by the parent's CreateRoleAnimator. The world's units are hidden while it is shown.
#pragma once

#include <cstdint>
#include <string>

#include "base/delegate.h"
#include "base/shared.h"
#include "ui/view/model_preview_parts.h"

namespace kage {

class Any;
class Camera;
class SceneTransform;

class ModelViewCreate : public ModelPreview {
public:
    using Complete = Delegate<void(Ref<SceneObject> model)>;

    // Replaces the model: the old one goes at once, the new one follows after the delay.
    void LoadFashion(Ref<SceneTransform> parent, Complete cb, std::string modelID, int job, int fashionID,
                     std::string fashionParts, std::string jewelryParts, int64_t weaponId, int fmId, int weaponStar);
    void LoadModel(bool delay);
    void ShowModel();
    void HideModel();
    void DestroyModel();
    void UpdateJewelry(std::string parts);
    void UpdateFashionColor(int fashionID, std::string parts, std::string modelID);
    void PutOnSingleJewelry(int jewelryID);
    // Gives a weapon node of the model (1: the left hand's first point, 2: the arrow point) the controller of t.
    void SetWuqiComponent(Ref<SceneTransform> t, int type);
    void ZoomIn() {}
    void ZoomOut() {}

    void DelayLoadModel();
    NO_SCRIPT void OnModelComplete(const Any& asset, const Any& user);
    // Hands the model's animator to the parent's creation animator.
    void SetParentComponent();
    void CreateEnEffect(Ref<SceneTransform> trans, int64_t weaponId, int fmId, int job);
    void CreateFMEffect(Ref<SceneTransform> trans, int64_t weaponId, int weaponStar);
    NO_SCRIPT void LoadWeaponFMEffectComplete(const Any& asset, const Any& point);
    void RefreshSelfShadowObject(Ref<SceneObject>, Ref<Camera>) {}

    Ref<SceneTransform> mParentTrans;
    Complete mCompleteCb;
    int64_t mOldWeaponID = -1;
    int mOldfmID = -1;
    int mWeaponStar = 0;
    int mJob = 0;
    bool isDestroyed = false;

protected:
    void OnDisabled() override;
    void OnDestroyed() override;
};

}  // namespace kage
