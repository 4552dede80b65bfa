// What a player's costume, trimmed pieces, jewelry, colour and weapon fashion make its model show.
#include <string>

#include "common/game_define.h"
#include "common/log_manager.h"
#include "common/timer_manager.h"
#include "config/items/fashion_data.h"
#include "config/items/fashion_jewelry_part_data.h"
#include "config/items/fashion_jewelrys_data.h"
#include "config/items/fashion_part_data.h"
#include "config/items/item_data.h"
#include "engine/core/layers.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game_tools/game_tools.h"
#include "game_tools/string_parse_until.h"
#include "net/model/game_scene_obj.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "unit/anim/fashion_rules.h"
#include "unit/anim/fight_component.h"
#include "unit/anim/weapon_awatar.h"
#include "unit/anim/weapon_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/base/internal/unit_kinds.h"
#include "unit/base/unit_appearance_rules.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

namespace {

// Seconds between a costume change and the reload it asks for. Changes that arrive while the timer
// waits share that one reload.
constexpr float kReloadSeconds = 0.3f;
constexpr std::string_view kNinjaArenaNpc = "NinjaArenaNpc";
constexpr int kMarriageMarchLeader = 1;

// The pieces that follow a part: the shared walk, which also stops at a piece already visited, so that a loop in the
// table cannot hang the unit.
template <class Visit>
void WalkChain(const FashionPartItem& first, const Visit& visit) {
    fashion::WalkPartChain(first, visit);
}

// Takes an object out of use: to the pool when there is one, else destroyed, so that it does not
// stay behind in the scene. A null object is accepted.
void GiveBack(Ref<SceneObject> object) {
    if (!object) return;
    if (const auto pool = PoolManager::Instance())
        pool->AddPool(object);
    else
        SceneObject::Destroy(object);
}

}  // namespace

// Decides which units follow the costume, jewelry and trimming properties: the local player, other
// players, and the one NPC script that is dressed like them. For other units those handlers do
// nothing.
bool IUnitObject::Dresses() const {
    return UnitKinds::IsRole(*this) || UnitKinds::IsPlayer(*this) ||
           (UnitKinds::IsNpc(*this) && Script() == kNinjaArenaNpc);
}

void IUnitObject::OnPutOnClothes(Shared<GameSceneObj> /*sceneObj*/) {
    // The order of the tests matters, as UpdateFashionID records the new costume when it is
    // called. While ChangeResource is set it is not reached, so the change is still seen as new by
    // a later call.
    if (!Dresses() || ChangeResource || !UpdateFashionID()) return;
    const auto timers = TimerManager::Instance();
    // The new id is already stored at this point, so a second change inside the wait needs no
    // timer of its own.
    if (!timers || timers->HasTimer(ReloadTimerKey())) return;
    timers->AddOnceTimer(ReloadTimerKey(), kReloadSeconds, TimerCallback(this, &IUnitObject::LoadIUnitModel),
                         {ModelId});
}

void IUnitObject::OnJewelry(Shared<GameSceneObj> /*sceneObj*/) {
    if (Dresses()) LoadJewelry();
}

void IUnitObject::OnCutClothes(Shared<GameSceneObj> /*sceneObj*/) {
    if (Dresses()) UpdateFashionParts();
}

// The weapon look depends on the avatar and not on Dresses. Before the first model there is no
// avatar; InstantiateComplete makes it and then reads the property itself, so a change that comes
// earlier is not lost.
void IUnitObject::OnWeaponClothing(Shared<GameSceneObj> /*sceneObj*/) {
    if (mWeaponAwatar) UpdateWeaponClothing();
}

void IUnitObject::OnIsMarriageMarch(Shared<GameSceneObj> /*sceneObj*/) {
    const auto units = UnitObjectManager::Instance();
    if (!units || !DataObject) return;
    // The registry holds one parade leader. A unit that loses the property clears the entry only
    // if it is its own, otherwise it would remove a leader set by another unit in the meantime.
    if (DataObject->QueryPropInt("IsMarriageMarch") == kMarriageMarchLeader)
        units->SetMarryParade(Ident);
    else if (units->GetMarryParade() == Ident)
        units->SetMarryParade(ObjID());
}

void IUnitObject::OnWeaponChange(const std::string& /*propName*/) {
    if (WeaponComponent) WeaponComponent->SetWeaponFM();
}

// Takes up the costume id of the server object and tells whether the model has to be reloaded. An
// unchanged id returns false at once; for a new one UnitAppearanceRules::PutOn works on a copy of
// id and suit, which is then written back. An id without a table row is passed on as no suit.
bool IUnitObject::UpdateFashionID() {
    if (!DataObject) return false;
    const int id = DataObject->QueryPropInt("clothing");
    if (id == mFashionID) return false;
    // The stored colour belongs to the costume just taken off; UpdateFashionColor fills it again
    // from the new row.
    mFashionColor.clear();
    const auto row = FashionData::GetFashionItem(id);
    UnitAppearanceRules::Costume costume{mFashionID, mFashionSuit};
    const bool reload = UnitAppearanceRules::PutOn(costume, id, row ? std::optional(row->Fashion) : std::nullopt);
    mFashionID = costume.fashionId;
    mFashionSuit = costume.suit;
    return reload;
}

void IUnitObject::UpdateFashionParts() {
    if (!DataObject) return;
    mFashionParts = StringParseUntil::ParseStr2IntList(DataObject->QueryPropString("tailor"), ',');
    SetFashionCutParts(mFashionParts);
}

// Shows or hides the costume pieces for a list of trimmed parts. An empty list means that nothing
// is trimmed, so each sub-part of the current costume is switched on again. The costume is looked
// up by mFashionID, which therefore has to be up to date before this runs.
void IUnitObject::SetFashionCutParts(const List<int>& parts) {
    const auto subParts = FashionData::GetAllSubParts(mFashionID);
    if (!subParts) return;
    if (parts.IsEmpty()) {
        for (const auto& group : *subParts) {
            if (!group) continue;
            for (const int id : *group) {
                if (const auto row = FashionPartData::GetPartItemByID(id)) SetFashionPartsVisible(row->path, true);
            }
        }
        return;
    }
    for (const int id : parts) {
        const auto row = FashionPartData::GetPartItemByID(id);
        if (!row) continue;
        // A listed row with subId 0 stays visible and only the pieces that follow it are hidden. A
        // row with subId 2, say, is hidden itself together with those that follow.
        SetFashionPartsVisible(row->path, row->subId == 0);
        WalkChain(*row, [&](const FashionPartItem& piece) { SetFashionPartsVisible(piece.path, false); });
    }
}

void IUnitObject::SetFashionPartsVisible(const std::string& fashionPath, bool val) {
    if (!ModelObject) return;
    const auto piece = ModelObject->Transform()->Find(fashionPath);
    // A piece already in the wanted state ends here, so the under-suit is worked out again only
    // after a real change.
    if (!piece || piece->Object()->ActiveSelf() == val) return;
    piece->Object()->SetActive(val);
    fashion::ShowUnderSuit(ModelObject);
}

// Gives the name of the colour material to load: the costume row's ColorPath, or the plain ModelId
// when no costume is worn or its row is missing. Without a data object the name is empty.
std::string IUnitObject::UpdateFashionColor() {
    if (!DataObject) return {};
    const int id = DataObject->QueryPropInt("clothing");
    const auto row = id > 0 ? FashionData::GetFashionItem(id) : nullptr;
    if (!row) return ModelId;
    if (row->ColorPath != mFashionColor) mFashionColor = row->ColorPath;
    return mFashionColor;
}

void IUnitObject::LoadFashionColor() {
    const auto resources = IResManager::Instance();
    if (!resources) return;
    resources->LoadAsset(ResourcesDefine::GetFashionColorPath() + UpdateFashionColor(),
                         LoadComplete(this, &IUnitObject::OnLoadFashionColor), {}, IResExtend::Mat, true, false);
}

void IUnitObject::OnLoadFashionColor(const Any& o, const Any& /*obj*/) {
    const auto loaded = o.TryAs<Shared<Material>>().value_or(nullptr);
    if (!loaded || !ModelObject) return;
    // The unit paints with a copy of its own, so that a later change to its material does not
    // reach the loaded asset, which others may use. The member keeps the copy until it is replaced
    // or the unit is torn down.
    matFashionColor = loaded->Clone();
    ChangeFashionColor(matFashionColor);
    if (FightComponent) FightComponent->InitRoleRendererOnPutCloth();
}

// Puts the material on the pieces that the costume marks as colourable. The table names parts by
// number; the rows for this unit's job give the paths, and the chain behind each row is painted as
// well.
void IUnitObject::ChangeFashionColor(Shared<Material> newMat) {
    const auto colorParts = FashionData::GetColorPartsByID(mFashionID);
    if (!colorParts) return;
    for (const int part : *colorParts) {
        const auto rows = FashionPartData::GetSubPartsByJobAndPart(Job, part);
        if (!rows || rows->IsEmpty()) return;
        for (const auto& row : *rows) {
            if (!row) continue;
            SetNewMaterial(row->path, newMat);
            WalkChain(*row, [&](const FashionPartItem& piece) { SetNewMaterial(piece.path, newMat); });
        }
    }
}

void IUnitObject::SetNewMaterial(const std::string& path, Shared<Material> newMat) {
    if (!ModelObject) return;
    const auto piece = ModelObject->Transform()->Find(path);
    if (!piece) return;
    const auto renderer = piece->Object()->GetComponent<SkinnedMeshRenderer>();
    if (!renderer) return;
    if (renderer->SharedMaterial() && UnitKinds::IsNpc(*this))
        LogManager::LogError("destroy old mat.new is:", newMat ? newMat->name : std::string());
    // The pieces are given the same material object, so a change made through matFashionColor
    // shows on them together.
    renderer->SetSharedMaterial(newMat);
}

// Compares the jewelry worn with the comma-separated ids of the server object. The ids to add are
// returned and those to remove come out through putOffParts, which is emptied first so that an
// early return leaves nothing stale in it. An empty property means that no jewelry is wanted.
List<int> IUnitObject::UpdateJewlryParts(List<int>& putOffParts) {
    putOffParts.Clear();
    if (!DataObject) return {};
    const std::string text = DataObject->QueryPropString("jewelry");
    const List<int> wanted = text.empty() ? List<int>() : StringParseUntil::ParseStr2IntList(text, ',');
    auto change = UnitAppearanceRules::ChangeJewelry(mJewelryParts, wanted);
    putOffParts = std::move(change.putOff);
    // The move is spelled out because a member of a local object is not moved by a plain return;
    // it would be copied.
    return std::move(change.putOn);
}

void IUnitObject::LoadJewelry() {
    List<int> putOff;
    const List<int> putOn = UpdateJewlryParts(putOff);
    // Taking off comes before putting on. A worn piece is found only as the first child of its
    // bone, so the bone should be free before a new piece is hung there.
    for (const int id : putOff) {
        if (id <= 0) continue;
        const auto row = FashionJewelrysData::GetJewelryItemByID(id);
        const auto bone = row ? FindSelfBone(row->Part) : nullptr;
        if (bone && bone->ChildCount() > 0) GiveBack(bone->GetChild(0)->Object());
    }
    const auto pool = PoolManager::Instance();
    const auto resources = IResManager::Instance();
    for (const int id : putOn) {
        if (id <= 0) continue;
        const auto row = FashionJewelrysData::GetJewelryItemByID(id);
        const auto item = row ? ItemData::GetItem(row->ItemID) : nullptr;
        if (!item) continue;
        // Pooled pieces are kept under the item's resource name. One found there is worn at once;
        // otherwise a load is started and OnLoadJewelryComplete finishes the work.
        if (pool && pool->InPool(item->Resource)) {
            if (const auto model = pool->GetPool(item->Resource)) {
                PutOnJewelry(model, row);
                continue;
            }
        }
        if (resources) {
            // The request travels with the load: entry 0 is the resource name and entry 1 the
            // jewelry row. OnLoadJewelryComplete reads them by these positions, so both places
            // must change together.
            resources->LoadAsset(item->Resource, LoadComplete(this, &IUnitObject::OnLoadJewelryComplete),
                                 Any::Of(List<Any>{item->Resource, row}), IResExtend::Prefab, true, false);
        }
    }
}

void IUnitObject::OnLoadJewelryComplete(const Any& o, const Any& obj) {
    const auto original = o.TryAs<Ref<SceneObject>>().value_or(nullptr);
    const auto request = obj.TryAs<Shared<List<Any>>>().value_or(nullptr);
    if (!original || !request) return;
    const auto row = request->Get(1).TryAs<Shared<FashionJewelrysItem>>().value_or(nullptr);
    const Ref<SceneObject> model = SceneObject::Instantiate(original);
    // Named after its resource, so that it goes back to that pool.
    model->SetName(request->Get(0).TryAs<std::string>().value_or(std::string()));
    PutOnJewelry(model, row);
}

void IUnitObject::PutOnJewelry(Ref<SceneObject> model, Shared<FashionJewelrysItem> item) {
    if (!model) return;
    const auto bone = item ? FindSelfBone(item->Part) : nullptr;
    // Jobs count from 1 and the lists from 0: job 1 reads entry 0, job 3 entry 2. If the bone or
    // the entry for the job is missing, the model is given back instead of being left without a
    // parent.
    if (!bone || !item->localPos.HasIndex(Job - 1) || !item->localRot.HasIndex(Job - 1)) {
        GiveBack(model);
        return;
    }
    const auto jewel = model->Transform();
    // The parent is set first, as the scale, position and rotation that follow are meant relative
    // to the bone.
    jewel->SetParent(bone, false);
    jewel->SetLocalScale(Vector3::One());
    jewel->SetLocalPosition(item->localPos[Job - 1]);
    jewel->SetLocalRotation(Quaternion::Euler(item->localRot[Job - 1]));
    GameTools::SetLayer(jewel, Layers::Find(GameDefine::LayerMask_Effect));
}

Ref<SceneTransform> IUnitObject::FindSelfBone(int part) {
    // The slot table is keyed by two bytes. Without the range test the casts would wrap, and part
    // 256 would find the slot of part 0.
    if (!ModelObject || Job < 0 || Job > 255 || part < 0 || part > 255) return nullptr;
    const auto slot = FashionJewelryPartData::GetItemByID(static_cast<uint8_t>(Job), static_cast<uint8_t>(part));
    return slot ? ModelObject->Transform()->Find(slot->path) : nullptr;
}

// Strips the model by the slots of its job and not by the ids worn, so a piece is found even if
// the list no longer names it. The list is emptied too, so that the next LoadJewelry compares
// against nothing worn.
void IUnitObject::ClearJewelry() {
    if (!ModelObject) return;
    mJewelryParts.Clear();
    if (Job < 0 || Job > 255) return;
    const auto slots = FashionJewelryPartData::GetJewelryPartsByJob(static_cast<uint8_t>(Job));
    if (!slots) return;
    for (const auto& slot : *slots) {
        if (!slot) continue;
        const auto bone = ModelObject->Transform()->Find(slot->path);
        if (bone && bone->ChildCount() > 0) GiveBack(bone->GetChild(0)->Object());
    }
}

void IUnitObject::UpdateWeaponClothing() {
    // The id is stored even when there is no avatar yet. The old weapon is cleared before the new
    // one is put on, and the weapon component is told last, when the new look is in place.
    if (DataObject) mWeaponID = DataObject->QueryPropInt("WeaponClothing");
    if (!mWeaponAwatar) return;
    mWeaponAwatar->ClearWeapon();
    mWeaponAwatar->PutOnSingleWeapon(mWeaponID);
    if (WeaponComponent) WeaponComponent->ChangeWeapon();
}

}  // namespace kage
