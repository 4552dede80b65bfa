/*
 * Reads the costume and jewelry of an effect's sender and puts both on the model copy in mModel.
 * UpdateFashion stores the effect and the job first, because the later steps find the sender
 * through mISkillEffect and choose points by mJob. The colour step loads the costume's material,
 * clones it and sets it on the colour points; the jewelry step compares the sender's ids with
 * mJewelryParts and exchanges pieces. Clear gives the worn pieces back and resets this state, but
 * keeps mModel.
 */
#include "unit/anim/effect_fashion.h"

#include "base/any.h"
#include "config/items/fashion_data.h"
#include "config/items/fashion_jewelrys_data.h"
#include "config/items/item_data.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/render/material.h"
#include "fx/skill_effect.h"
#include "net/model/game_scene_obj.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "unit/anim/fashion_rules.h"
#include "unit/anim/fight_component.h"
#include "unit/base/i_unit_object.h"

namespace kage {
namespace {

Ref<IUnitObject> SenderOf(const Ref<ISkillEffect>& effect) { return effect ? effect->Sender() : nullptr; }

}  // namespace

void EffectFashion::UpdateFashion(Ref<ISkillEffect> ise) {
    mISkillEffect = ise;
    const Ref<IUnitObject> sender = SenderOf(ise);
    if (!sender || !sender->DataObject) return;
    mJob = sender->Job;
    LoadFashionColor();
    LoadJewelry();
}

void EffectFashion::LoadFashionColor() {
    // Empty stands for no sender data, no costume, no costume row or a row without a colour; the
    // copy then keeps the materials it has.
    const std::string color = GetFashionColor();
    if (color.empty()) return;
    const Ref<IResManager> resources = IResManager::Instance();
    if (!resources) return;
    // Synchronous: the answer comes inside the call, during this use of the effect.
    resources->LoadAsset(
        ResourcesDefine::GetFashionColorPath() + color,
        [this](const Any& asset, const Any& user) { OnLoadFashionColor(asset, user); }, {}, IResExtend::Mat, true,
        false);
}

std::string EffectFashion::GetFashionColor() {
    const Ref<IUnitObject> sender = SenderOf(mISkillEffect);
    if (!sender || !sender->DataObject) return {};
    // The id is stored before it is checked, and ChangeFashionColor later picks the colour points
    // by it, so this has to run before the material is applied.
    mFashionID = sender->DataObject->QueryPropInt("clothing");
    if (mFashionID <= 0) return {};
    const Shared<FashionItem> row = FashionData::GetFashionItem(mFashionID);
    if (!row) return {};
    mFashionColor = row->ColorPath;
    return mFashionColor;
}

void EffectFashion::OnLoadFashionColor(const Any& asset, const Any&) {
    const Shared<Material> material = asset.As<Shared<Material>>();
    const Ref<IUnitObject> sender = SenderOf(mISkillEffect);
    if (!material || !sender || !sender->DataObject) return;
    // The clone belongs to this effect, so changes made to it leave the loaded material alone. All
    // colour points share this one clone.
    mMatFashionColor = material->Clone();
    ChangeFashionColor(mMatFashionColor);
    if (sender->FightComponent) sender->FightComponent->InitRoleRendererOnPutCloth();
}

void EffectFashion::ChangeFashionColor(Shared<Material> newMat) {
    fashion::ForEachColorPoint(mFashionID, mJob, [&](const std::string& path) { SetNewMaterial(path, newMat); });
}

void EffectFashion::SetNewMaterial(std::string_view path, Shared<Material> newMat) {
    fashion::SetPointMaterial(mModel, path, std::move(newMat));
}

Shared<List<int>> EffectFashion::GetJewlryParts(Shared<List<int>>& putOffParts) {
    const Ref<IUnitObject> sender = SenderOf(mISkillEffect);
    // A missing sender counts as an empty jewelry text.
    const std::string text = sender && sender->DataObject ? sender->DataObject->QueryPropString("jewelry") : "";
    fashion::JewelryChange change = fashion::DiffJewelry(text, mJewelryParts);
    putOffParts = change.putOff;
    return change.putOn;
}

void EffectFashion::LoadJewelry() {
    Shared<List<int>> off;
    const Shared<List<int>> on = GetJewlryParts(off);
    // Taking off comes before putting on because a piece is given back as the first child of its
    // point, whatever its id. If ids 5 and 8 share a part and 8 replaces 5, hanging 8 first would
    // leave two children there, and the wrong one could go back.
    for (const int id : off ? List<int>(*off) : List<int>()) {
        const Shared<FashionJewelrysItem> row = id > 0 ? FashionJewelrysData::GetJewelryItemByID(id) : nullptr;
        if (row) fashion::GiveBackFirstChild(FindSelfBone(row->Part));
    }
    for (const int id : on ? List<int>(*on) : List<int>()) {
        const Shared<FashionJewelrysItem> row = id > 0 ? FashionJewelrysData::GetJewelryItemByID(id) : nullptr;
        const Shared<ItemDataItem> item = row ? ItemData::GetItem(row->ItemID) : nullptr;
        // Ids below 1, ids without a jewelry row and rows without an item are skipped; the rest of
        // the list still goes on.
        if (!item) continue;
        if (const Ref<SceneObject> go = fashion::TakeOrLoad(item->Resource)) PutOnJewelry(go, row);
    }
}

Ref<SceneTransform> EffectFashion::FindSelfBone(int part) const {
    return fashion::FindJewelryPoint(mModel, mJob, part);
}

void EffectFashion::PutOnJewelry(Ref<SceneObject> go, Shared<FashionJewelrysItem> item) {
    if (!go) return;
    const Ref<SceneTransform> point = item ? FindSelfBone(item->Part) : nullptr;
    // A piece with no row or no point on this model goes back at once, so it is not left
    // unparented.
    if (!point) return fashion::GiveBack(go);
    fashion::HangJewelry(go, point, *item, mJob, Layers::kEffect);
}

void EffectFashion::OnLoadJewelryComplete(const Any& asset, const Any& user) {
    fashion::CompleteJewelryLoad(
        asset, user, [this](Ref<SceneObject> go, Shared<FashionJewelrysItem> row) { PutOnJewelry(go, row); });
}

// Disabling and destruction both call this; a second run finds no jewelry list and only resets the
// fields again.
void EffectFashion::Clear() {
    // The worn pieces go back with the effect, or the next caster's would be hung beside them.
    if (mJewelryParts) {
        for (const int id : List<int>(*mJewelryParts)) {
            const Shared<FashionJewelrysItem> row = id > 0 ? FashionJewelrysData::GetJewelryItemByID(id) : nullptr;
            if (row) fashion::GiveBackFirstChild(FindSelfBone(row->Part));
        }
    }
    // Reset only after the loop above, since FindSelfBone needs mJob to find the points of the
    // worn pieces.
    mISkillEffect = nullptr;
    mFashionColor.clear();
    mMatFashionColor = nullptr;
    mFashionID = 0;
    mJob = 0;
    mJewelryParts = nullptr;
}

}  // namespace kage
