// The part cutter of the dressing room's costume model: a box collider on every costume part so that a click picks
// it, cutting (hiding) a part with the parts chained to it, a highlighted part, and a pulsing glow on all parts while
// cutting is shown. The pulse steps once per frame, whatever the frame's length.
#pragma once

#include <string>

#include "base/list.h"
#include "base/shared.h"
#include "engine/core/component.h"

namespace kage {

class BoxCollider;
class Material;
class SceneTransform;
struct FashionPartItem;

class ModelCutter : public Component {
public:
    void SetFashionID(int fashionID) { mFashionID = fashionID; }
    PROPERTY bool ShowCutting() const { return mShowCutting; }
    void SetShowCutting(bool value);
    // Takes the glow bounds of the costume row.
    void ChangeMaterial(int fashionID);
    // Reads the parts' materials again, after a new colour material was given to them.
    void ResetMaterials();
    // Shows every part, then hides those of the local player's "tailor".
    void ResetFashionParts();
    // Hides the parts of the local player's "tailor"; an empty one shows every part.
    void UpdateFashionParts();
    void SetFashionCutParts(Shared<List<int>> parts);
    void SetFashionPartsVisible(int partID, bool val);
    void SetBoneVisible(std::string name, bool val);
    void SetHighLightPart(int part);
    void ResetHightLight();
    void SetFashionPartsHighLight(int partID, bool val);
    // The entry of the part object of that name, -1 for none.
    int GetIndex(std::string name) const;
    Shared<FashionPartItem> GetPartItem(int index) const;

    Ref<SceneTransform> mSelfTF;
    bool mShowCutting = false;
    float mFrontVMinVal = -1;
    float mFrontVMaxVal = 1.9f;
    float mFrontVCurrVal = 1.35f;
    float mDefaultFrontVVal = -1;
    float mRmMinPower = 0;
    float mRimMaxPrower = 0;
    float mRimIntensityVal = 0;
    float mRimIntensityMinVal = 0;
    float mRimIntensityMaxVal = 0;
    float mDeltaVal = 0.05f;
    float mSpecRange = 0.5f;
    bool mAdder = true;
    bool mHighLightAdd = true;
    // Index-aligned: entry i of each list is the same part.
    List<Ref<BoxCollider>> mColliders;
    List<Ref<SceneTransform>> mPartTransform;
    List<Shared<Material>> mMaterials;
    List<Shared<FashionPartItem>> mFashionPartItems;
    List<int> mHighLightFlags;
    int mFashionID = 0;
    int mOldPart = -1;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void CollectParts();
    // Applies `action` to the entry of the part and to those chained to it.
    template <class Action>
    void WalkChain(int partID, const Action& action);
    void ApplyTailor(bool showAllFirst);
};

}  // namespace kage
