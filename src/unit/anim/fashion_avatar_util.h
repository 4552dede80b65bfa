// Dresses a model that is not a unit (the panels' previews, the creation screen, story playback): the model's path for
// a costume, then the costume's colour material, its cut parts, its jewelry and its weapon costume. What is asked for
// before the model exists is kept until SetModel. Jewelry and weapon models come from the pool by path and go back
// to it; a weapon model that arrives after another fitting goes back to the pool unworn.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/list.h"
#include "base/ref.h"
#include "base/shared.h"

namespace kage {

class Animator;
class Any;
class Material;
class ModelCutter;
class SceneObject;
class SceneTransform;
struct FashionJewelrysItem;
struct FashionWeaponItem;

class FashionAvatarUtil : public std::enable_shared_from_this<FashionAvatarUtil> {
public:
    void SetModel(Ref<SceneObject> model);
    void SetCutter(Ref<ModelCutter> cutter);
    // `layer` is not used.
    void PreloadData(std::string_view modelID, int fashionID, std::string_view fashionParts,
                     std::string_view jewelryParts, int job, std::string_view layer);
    void PreviewLoadData(int fashionID, std::string_view fashionParts, std::string_view jewelryParts);

    // The player-model root followed by the costume's own model id, or by the model id without one.
    std::string GetModelLoadPath() const;
    // The same below the creation screen's root.
    std::string GetCreateModelLoadPath() const;
    std::string GetModelLoadPath(std::string_view modleId, int fashionID) const;

    // The colour and cut parts of the preloaded costume, then its jewelry.
    void LoadFashion();
    bool UpdateFashionID(int fashionID);
    std::string UpdateFashionColor(int fashionID, std::string_view defaultPath);

    // ---- Colour: a costume colour equal to the last one applied changes nothing, not even the cut parts.

    void LoadFashionColor(int fashionID, std::string_view parts, std::string_view modelID);
    NO_SCRIPT void OnLoadFashionColor(const Any& asset, const Any& fashionID);
    // One material for every colour point.
    void ChangeFashionColor(Shared<Material> newMat);
    // A copy of the material for each colour point, so that the cutter can light each apart.
    void ChangeFashionColorEachMaterial(Shared<Material> newMat);
    void SetNewMaterial(std::string_view path, Shared<Material> newMat);

    // ---- Cut parts

    void UpdateFashionParts(std::string_view parts);
    // Without a list, every sub-part of the costume shows.
    void SetFashionCutParts(Shared<List<int>> parts);
    void SetFashionPartsVisible(std::string_view fashionPath, bool val);

    // ---- Jewelry

    // The ids to put on; `putOffParts` receives those to take off.
    Shared<List<int>> UpdateJewlryParts(std::string_view parts, Shared<List<int>>& putOffParts);
    void LoadJewelry(std::string_view parts);
    // Replaces the worn piece on the same point, if any.
    void PutOnSingleJewelry(int jewelryID);
    void PutOffSingleJewelry(int jewelryID, bool remove);
    void AddJewelry(int jewelryID);
    void PutOnJewelry(Ref<SceneObject> go, Shared<FashionJewelrysItem> item);
    NO_SCRIPT void OnLoadJewelryComplete(const Any& asset, const Any& user);
    void RemoveJewelry(int jewelryID);
    Ref<SceneTransform> FindSelfBone(int part) const;
    // The worn ids joined by commas; empty without a worn list.
    std::string GetJewelrys();
    void ClearJewelry();

    // ---- Weapon costume

    // Without a model the id waits for SetModel.
    void PutOnSingleWeapon(int weaponID);
    void PutOffSingleWeapon(int weaponID);
    void PutOnWeapon(Ref<SceneObject> go, Shared<FashionWeaponItem> item, int index);
    NO_SCRIPT void OnLoadWeaponComplete(const Any& asset, const Any& args);
    void RemoveWeapon(int weaponID);
    Ref<SceneTransform> FindWeaponBone(std::string_view boneName) const;
    void ClearWeapon();
    // Plays the state from its start on the weapon's animator and shows its first pose in the same frame.
    void PlayWeaponAction(std::string actionName);

    // Destroys the model and forgets what was preloaded; the model reference stays.
    void ClearFashion();
    void Destroy();

    PROPERTY bool IsLoadingWeapon() const { return mIsLoadingWeapon; }
    void SetIsLoadingWeapon(bool loading) { mIsLoadingWeapon = loading; }

    int mFashionID = 0;
    Ref<SceneObject> mModel;
    Shared<Material> matFashionColor;
    Shared<List<int>> mJewelryParts;
    int mWearingWeapon = -1;
    std::string mPreModelID;
    int mPreFashionID = 0;
    std::string mPreFashionParts;
    std::string mPreJewelryParts;
    std::string mOldColor;
    uint8_t mJob = 0;
    Ref<ModelCutter> mCutter;
    // A weapon-costume id asked for before there was a model, -1 for none.
    int WaitingWeapon = -1;
    Ref<Animator> mWeaponAnimator;
    bool mIsLoadingWeapon = false;

private:
    // Grows with every weapon fitting and taking off, so that a model that arrives for an earlier one goes back.
    uint32_t mFitting = 0;
};

}  // namespace kage
