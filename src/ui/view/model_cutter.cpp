/*
 * Shows, hides and highlights the parts of a costume on a model, and makes their materials pulse
 * while cutting is on. CollectParts fills five parallel lists in which one index stands for the
 * same part, and GetIndex turns a part's path into that index. ChangeMaterial sets the limits and
 * step of the pulse, SetShowCutting starts and ends it, and OnFrame moves it on. Actions on a part
 * id go through WalkChain and so reach the linked parts too. ApplyTailor hides what the local
 * player's "tailor" property lists.
 */
#include "ui/view/model_cutter.h"

#include "config/items/fashion_data.h"
#include "config/items/fashion_part_data.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game_tools/material_util.h"
#include "net/model/game_scene_obj.h"
#include "unit/anim/fashion_rules.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr std::string_view kFrontV = "_FrontV";
constexpr std::string_view kRimPower = "_RimPower";
constexpr std::string_view kRimIntensity = "_RimIntensity";
constexpr std::string_view kSpecRange = "_SpecRange";
// Added or taken once per frame, whatever the frame's length.
constexpr float kRimStep = 0.5f;

// Empty for a missing part or one without a skinned renderer. The lists keep such empty entries,
// so users of mMaterials must test each one.
Shared<Material> OwnMaterialOf(const Ref<SceneTransform>& part) {
    const Ref<SkinnedMeshRenderer> renderer = part ? part->Object()->GetComponent<SkinnedMeshRenderer>() : nullptr;
    return renderer ? renderer->OwnMaterial() : nullptr;
}

int ModelViewLayer() {
    static const int layer = Layers::Find("ModelView");
    return layer;
}

}  // namespace

void ModelCutter::OnCreated() { mSelfTF = Transform(); }

void ModelCutter::OnFirstFrame() { CollectParts(); }

void ModelCutter::OnDestroyed() {
    mSelfTF = nullptr;
    mColliders = {};
    mPartTransform = {};
    mMaterials = {};
    mFashionPartItems = {};
    mHighLightFlags = {};
}

// Needs mFashionID and mSelfTF; without the costume's groups it leaves the lists empty. The lists
// are only appended to, so a second call would enter each part again.
void ModelCutter::CollectParts() {
    const Shared<List<Shared<List<int>>>> groups = FashionData::GetAllSubParts(mFashionID);
    if (!groups || !mSelfTF) return;
    for (const Shared<List<int>>& group : List<Shared<List<int>>>(*groups)) {
        if (!group) continue;
        for (const int id : List<int>(*group)) {
            const Shared<FashionPartItem> row = FashionPartData::GetPartItemByID(id);
            const Ref<SceneTransform> part = row && !row->path.empty() ? mSelfTF->Find(row->path) : nullptr;
            if (!part) continue;
            // The cube hangs below the part and so moves with it. It bears the part's name, which
            // is the name GetIndex looks for.
            const Ref<SceneObject> cube = SceneObject::Create(part->Object()->Name(), part);
            cube->SetLayer(ModelViewLayer());
            const Ref<MeshRenderer> renderer = cube->AddComponent<MeshRenderer>();
            renderer->mesh = Mesh::Cube();
            // The cube isn't drawn; it is there for its collider.
            renderer->SetEnabled(false);
            const Ref<BoxCollider> collider = cube->AddComponent<BoxCollider>();
            cube->Transform()->SetLocalScale(row->colliderSize);
            cube->Transform()->SetLocalRotation(Quaternion::Euler(row->colliderRot));
            cube->Transform()->SetLocalPosition(row->colliderOff);
            const Shared<Material> material = OwnMaterialOf(part);
            // The value -1 means that no defaults have been read yet. The first part with a
            // material supplies them for the whole costume.
            if (material && mDefaultFrontVVal == -1) {
                mFrontVCurrVal = mDefaultFrontVVal = material->GetFloat(kFrontV);
                mRmMinPower = material->GetFloat(kRimPower);
                mRimIntensityVal = mRimIntensityMinVal = material->GetFloat(kRimIntensity);
                mSpecRange = material->GetFloat(kSpecRange);
            }
            // All five lists grow together, even when the material is empty. Skipping one of them
            // would shift the index of every later part.
            mColliders.Add(collider);
            mPartTransform.Add(part);
            mMaterials.Add(material);
            mFashionPartItems.Add(row);
            mHighLightFlags.Add(0);
        }
    }
}

// An unknown costume leaves the earlier limits in force.
void ModelCutter::ChangeMaterial(int fashionID) {
    const Shared<FashionItem> row = FashionData::GetFashionItem(fashionID);
    if (!row) return;
    mFrontVMinVal = row->FrontVMin;
    mFrontVMaxVal = row->FrontV;
    mRimMaxPrower = row->RimPower;
    mRimIntensityMaxVal = row->RimIntensity;
    mDeltaVal = row->flash;
}

// Fetches the materials again for the same parts, in the same order, so the indices stay good. All
// highlight flags fall back to 0. The first material found gives the new start values, while
// mDefaultFrontVVal and mSpecRange stay as CollectParts read them.
void ModelCutter::ResetMaterials() {
    mMaterials = {};
    mHighLightFlags = {};
    bool first = true;
    for (const Ref<SceneTransform>& part : mPartTransform) {
        const Shared<Material> material = OwnMaterialOf(part);
        mMaterials.Add(material);
        mHighLightFlags.Add(0);
        if (!material || !first) continue;
        first = false;
        // The costume's FrontVMin is overwritten here, as the costume panel has always had it.
        mFrontVCurrVal = mFrontVMinVal = material->GetFloat(kFrontV);
        mRmMinPower = material->GetFloat(kRimPower);
        mRimIntensityVal = mRimIntensityMinVal = material->GetFloat(kRimIntensity);
    }
}

// Turning it on only takes _SpecRange to 0 and lets OnFrame run. Turning it off writes the stored
// defaults to every material, highlighted or not.
void ModelCutter::SetShowCutting(bool value) {
    mShowCutting = value;
    for (const Shared<Material>& material : mMaterials) {
        if (!material) continue;
        if (value) {
            material->SetFloat(kSpecRange, 0);
            continue;
        }
        material->SetFloat(kFrontV, mDefaultFrontVVal);
        material->SetFloat(kRimPower, mRmMinPower);
        material->SetFloat(kRimIntensity, mRimIntensityMinVal);
        MaterialUtil::UpdateRimKeyword(material);
        material->SetFloat(kSpecRange, mSpecRange);
    }
}

// Both values swing between their limits and turn only after passing one. With limits 1 and 2 and
// the step 0.5, the rim goes 1.5, 2, 2.5, then back over 2, 1.5 and 1 to 0.5. They are shared by
// all parts, which therefore pulse in step.
void ModelCutter::OnFrame() {
    if (!mShowCutting) return;
    if (mAdder) {
        mFrontVCurrVal += mDeltaVal;
        if (mFrontVCurrVal > mFrontVMaxVal) mAdder = false;
    } else {
        mFrontVCurrVal -= mDeltaVal;
        if (mFrontVCurrVal < mFrontVMinVal) mAdder = true;
    }
    if (mHighLightAdd) {
        mRimIntensityVal += kRimStep;
        if (mRimIntensityVal > mRimIntensityMaxVal) mHighLightAdd = false;
    } else {
        mRimIntensityVal -= kRimStep;
        if (mRimIntensityVal < mRimIntensityMinVal) mHighLightAdd = true;
    }
    for (int i = 0; i < mMaterials.Count(); ++i) {
        if (!mMaterials[i]) continue;
        // A highlighted part pulses in its rim only and any other in _FrontV only, so the fixed
        // _FrontV of a highlight isn't overwritten.
        if (mHighLightFlags.Get(i) == 1) {
            mMaterials[i]->SetFloat(kRimIntensity, mRimIntensityVal);
            MaterialUtil::UpdateRimKeyword(mMaterials[i]);
        } else {
            mMaterials[i]->SetFloat(kFrontV, mFrontVCurrVal);
        }
    }
}

// The action gets the part itself first, then each link of its chain. The index is -1 for a part
// this model doesn't have, so each action must test it. An unknown id calls nothing.
template <class Action>
void ModelCutter::WalkChain(int partID, const Action& action) {
    const Shared<FashionPartItem> row = FashionPartData::GetPartItemByID(partID);
    if (!row) return;
    action(GetIndex(row->path));
    fashion::WalkPartChain(*row, [&](const FashionPartItem& link) { action(GetIndex(link.path)); });
}

// Puts _FrontV back to its default, so a part doesn't keep a value from the middle of a pulse. The
// collider is switched along with the part. The under suit is dealt with once, after the whole
// chain.
void ModelCutter::SetFashionPartsVisible(int partID, bool val) {
    WalkChain(partID, [&](int index) {
        if (index < 0) return;
        if (mMaterials.Get(index)) mMaterials[index]->SetFloat(kFrontV, mDefaultFrontVVal);
        if (mPartTransform[index]) mPartTransform[index]->Object()->SetActive(val);
        if (mColliders.Get(index)) mColliders[index]->SetEnabled(val);
    });
    if (mSelfTF) fashion::ShowUnderSuit(mSelfTF->Object());
}

// Sets the fixed values and the flag; the pulsing of the rim is left to OnFrame, which acts only
// while cutting is shown.
void ModelCutter::SetFashionPartsHighLight(int partID, bool val) {
    WalkChain(partID, [&](int index) {
        if (index < 0) return;
        if (const Shared<Material> material = mMaterials.Get(index)) {
            material->SetFloat(kFrontV, val ? mFrontVMinVal : mDefaultFrontVVal);
            material->SetFloat(kRimPower, val ? mRimMaxPrower : mRmMinPower);
            material->SetFloat(kRimIntensity, mRimIntensityMinVal);
            MaterialUtil::UpdateRimKeyword(material);
        }
        if (mHighLightFlags.HasIndex(index)) mHighLightFlags[index] = val ? 1 : 0;
    });
}

// The name leads to the part's row, and the chain of that row's subId is switched, not just the
// named part.
void ModelCutter::SetBoneVisible(std::string name, bool val) {
    const int index = GetIndex(name);
    if (index < 0 || !mFashionPartItems[index]) return;
    SetFashionPartsVisible(mFashionPartItems[index]->subId, val);
}

// The old part is reset first, so a part that belongs to both chains ends up highlighted. A
// negative mOldPart means there is nothing to reset.
void ModelCutter::SetHighLightPart(int part) {
    if (mOldPart >= 0) SetFashionPartsHighLight(mOldPart, false);
    mOldPart = part;
    SetFashionPartsHighLight(part, true);
}

void ModelCutter::ResetHightLight() {
    if (mOldPart >= 0) SetFashionPartsHighLight(mOldPart, false);
}

// Null shows the parts again. A list hides the chain of each id in it other than 0, and leaves
// parts hidden earlier as they are.
void ModelCutter::SetFashionCutParts(Shared<List<int>> parts) {
    if (!FashionData::GetAllSubParts(mFashionID)) return;
    if (parts) {
        for (const int id : List<int>(*parts)) SetFashionPartsVisible(id, id == 0);
        return;
    }
    for (int i = 0; i < mMaterials.Count(); ++i) {
        if (!mMaterials[i]) continue;
        mMaterials[i]->SetFloat(kFrontV, mDefaultFrontVVal);
        if (mPartTransform.Get(i)) mPartTransform[i]->Object()->SetActive(true);
        if (mColliders.Get(i)) mColliders[i]->SetEnabled(true);
    }
    if (mSelfTF) fashion::ShowUnderSuit(mSelfTF->Object());
}

// If part 3 is hidden and "tailor" is now "4", UpdateFashionParts hides 4 and leaves 3 hidden,
// while ResetFashionParts shows 3 again first. An empty property shows the parts in both cases.
// Without a local player nothing changes.
void ModelCutter::ApplyTailor(bool showAllFirst) {
    const Ref<RoleObject> role = UnitObjectManager::Instance() ? LocalPlayer() : nullptr;
    if (!role || !role->DataObject) return;
    const std::string tailor = role->DataObject->QueryPropString("tailor");
    if (showAllFirst || tailor.empty()) SetFashionCutParts(nullptr);
    if (!tailor.empty()) SetFashionCutParts(MakeShared<List<int>>(fashion::SplitIds(tailor)));
}

void ModelCutter::ResetFashionParts() { ApplyTailor(true); }

void ModelCutter::UpdateFashionParts() { ApplyTailor(false); }

// Compares with the object's own name, so a path passed in must be that plain name, as for a
// direct child of the model. The first match wins, and -1 means none.
int ModelCutter::GetIndex(std::string name) const {
    for (int i = 0; i < mPartTransform.Count(); ++i) {
        if (mPartTransform[i] && mPartTransform[i]->Object()->Name() == name) return i;
    }
    return -1;
}

Shared<FashionPartItem> ModelCutter::GetPartItem(int index) const { return mFashionPartItems.Get(index); }

}  // namespace kage
