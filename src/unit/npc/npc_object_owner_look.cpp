// The statue's copy of its owner's look: cut parts, costume colour and jewelry, read from the owner's properties.
// Nothing in the client calls these; scripts do.
#include "config/items/fashion_data.h"
#include "config/items/fashion_jewelrys_data.h"
#include "config/items/item_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/render/material.h"
#include "game_tools/string_parse_until.h"
#include "net/model/game_scene_obj.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "unit/base/unit_appearance_rules.h"
#include "unit/npc/npc_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// Colour paths are appended to this as they are, so the trailing slash has to stay.
constexpr std::string_view kFashionColorRoot = "Prefab/Character/FashionColor/";

// What a jewelry load carries.
struct JewelryLoad {
    // Asset path of the piece; the finished copy is named after it.
    std::string path;
    Shared<FashionJewelrysItem> row;
};

}  // namespace

// Looks the owner up afresh through MasterID on each call, since the owner may come and go while
// the statue stands. A non-null result has a DataObject, so callers read its properties after one
// null check.
Ref<IUnitObject> NpcObject::StatueOwner() const {
    if (!DataObject) return nullptr;
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    const Ref<IUnitObject> owner = units ? units->FindUnitObject(DataObject->QueryPropObject("MasterID")) : nullptr;
    return owner && owner->DataObject ? owner : nullptr;
}

void NpcObject::UpdateOwnerFashionParts() {
    const Ref<IUnitObject> owner = StatueOwner();
    if (!owner) return;
    const std::string tailor = owner->DataObject->QueryPropString("tailor");
    // An empty property gives an empty list, which is still applied, so an owner without cut parts
    // clears the earlier ones. With no owner found, the earlier parts stay.
    mFashionParts = tailor.empty() ? List<int>() : StringParseUntil::ParseStr2IntList(tailor, ',');
    SetFashionCutParts(mFashionParts);
}

void NpcObject::LoadOwnerFashionColor() {
    const Ref<IUnitObject> owner = StatueOwner();
    if (!owner) return;
    mFashionID = owner->DataObject->QueryPropInt("clothing");
    Job = owner->Job;
    // The model's own colour stands unless a positive clothing ID finds a row whose ColorPath
    // differs from mFashionColor.
    std::string color = ModelId;
    if (mFashionID > 0) {
        // As the scripts expect: a row whose colour is the one already worn falls back to the model's own.
        if (const Shared<FashionItem> row = FashionData::GetFashionItem(mFashionID);
            row && row->ColorPath != mFashionColor)
            color = row->ColorPath;
    }
    if (const Ref<IResManager> resources = IResManager::Instance())
        resources->LoadAsset(std::string(kFashionColorRoot) + color, {this, &NpcObject::OnLoadOwnerFashionColor}, {},
                             IResExtend::Mat, true, false);
}

void NpcObject::OnLoadOwnerFashionColor(const Any& o, const Any&) {
    const Shared<Material> material = o.Is<Shared<Material>>() ? o.As<Shared<Material>>() : nullptr;
    if (!material || !ModelObject) return;
    // The clone keeps later changes to this statue's material away from the loaded asset.
    ChangeFashionColor(material->Clone());
}

// Returns the pieces to put on and fills putOffParts with those to take off. The out list is
// cleared first, so with no owner both lists are empty and the caller changes nothing.
List<int> NpcObject::UpdateOwnerJewlryParts(List<int>& putOffParts) {
    putOffParts.Clear();
    const Ref<IUnitObject> owner = StatueOwner();
    if (!owner) return {};
    const std::string jewelry = owner->DataObject->QueryPropString("jewelry");
    const List<int> wanted = jewelry.empty() ? List<int>() : StringParseUntil::ParseStr2IntList(jewelry, ',');
    UnitAppearanceRules::JewelryChange change = UnitAppearanceRules::ChangeJewelry(mJewelryParts, wanted);
    putOffParts = std::move(change.putOff);
    return std::move(change.putOn);
}

void NpcObject::LoadOwnerJewelry() {
    List<int> putOff;
    const List<int> putOn = UpdateOwnerJewlryParts(putOff);
    const Ref<PoolManager> pool = PoolManager::Instance();
    for (const int part : putOff) {
        const Shared<FashionJewelrysItem> row = part > 0 ? FashionJewelrysData::GetJewelryItemByID(part) : nullptr;
        const Ref<SceneTransform> bone = row ? FindSelfBone(row->Part) : nullptr;
        // Removal goes by bone, not by piece: whatever sits first under the bone is pooled. That
        // is why this pass runs before new pieces are put on.
        if (bone && bone->ChildCount() > 0 && pool) pool->AddPool(bone->GetChild(0)->Object(), false);
    }
    for (const int part : putOn) {
        const Shared<FashionJewelrysItem> row = part > 0 ? FashionJewelrysData::GetJewelryItemByID(part) : nullptr;
        const Shared<ItemDataItem> item = row ? ItemData::GetItem(row->ItemID) : nullptr;
        if (!item) continue;
        // A pooled copy is put on at once; if the pool yields nothing after all, the code goes on
        // to the load below.
        if (pool && pool->InPool(item->Resource)) {
            if (const Ref<SceneObject> copy = pool->GetPool(item->Resource)) {
                PutOnJewelry(copy, row);
                continue;
            }
        }
        if (const Ref<IResManager> resources = IResManager::Instance())
            resources->LoadAsset(item->Resource, {this, &NpcObject::OnLoadOwnerJewelryComplete},
                                 Any::Of(JewelryLoad{item->Resource, row}), IResExtend::Prefab, true, false);
    }
}

void NpcObject::OnLoadOwnerJewelryComplete(const Any& o, const Any& args) {
    const Ref<SceneObject> loaded = o.Is<Ref<SceneObject>>() ? o.As<Ref<SceneObject>>() : nullptr;
    const Shared<JewelryLoad> load = args.Is<Shared<JewelryLoad>>() ? args.As<Shared<JewelryLoad>>() : nullptr;
    // The unit may have been torn down while the asset loaded, so its transform and IsDestroyed
    // are tested before a copy is made.
    if (!loaded || !load || !Transform() || IsDestroyed) return;
    const Ref<SceneObject> copy = SceneObject::Instantiate(loaded);
    // AddPool is handed just the object, while InPool and GetPool are asked by resource path; the
    // name carries that path on the copy.
    copy->SetName(load->path);
    PutOnJewelry(copy, load->row);
}

}  // namespace kage
