// Gives the copy of the caster's model inside an effect the caster's costume colour and jewelry. The component sits on
// a pooled effect template: Clear runs when the effect goes back to its pool, and gives the jewelry back too, so that
// the next caster's pieces do not pile up on this one's.
#pragma once

#include <string>

#include "base/list.h"
#include "base/shared.h"
#include "engine/core/component.h"

namespace kage {

class Any;
class ISkillEffect;
class Material;
class SceneTransform;
struct FashionJewelrysItem;

class EffectFashion : public Component {
public:
    // Remembers the instance and, when its sender has a server object, dresses the copy as the sender is dressed.
    void UpdateFashion(Ref<ISkillEffect> ise);

    void LoadFashionColor();
    // The colour material named by the sender's costume, empty without one.
    std::string GetFashionColor();
    NO_SCRIPT void OnLoadFashionColor(const Any& asset, const Any& user);
    void ChangeFashionColor(Shared<Material> newMat);
    void SetNewMaterial(std::string_view path, Shared<Material> newMat);
    void LoadJewelry();
    // The ids to put on; `putOffParts` receives those to take off.
    Shared<List<int>> GetJewlryParts(Shared<List<int>>& putOffParts);
    Ref<SceneTransform> FindSelfBone(int part) const;
    void PutOnJewelry(Ref<SceneObject> go, Shared<FashionJewelrysItem> item);
    NO_SCRIPT void OnLoadJewelryComplete(const Any& asset, const Any& user);
    void Clear();

    Ref<ISkillEffect> mISkillEffect;
    // The root of the caster's copy, set in the template.
    SAVED Ref<SceneObject> mModel;
    std::string mFashionColor;
    Shared<Material> mMatFashionColor;
    int mFashionID = 0;
    int mJob = 0;
    Shared<List<int>> mJewelryParts;

protected:
    void OnDisabled() override { Clear(); }
    void OnDestroyed() override { Clear(); }
};

}  // namespace kage
