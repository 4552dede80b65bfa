// The enchant effect or material and the star effect of a player's weapon, and the enchant record.
#include "base/any.h"
#include "config/items/equipment_data.h"
#include "config/items/item_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "net/model/game_scene_obj.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "ui/view/view_item.h"
#include "ui/view/view_port_manager.h"
#include "unit/anim/weapon_component.h"
#include "unit/base/i_unit_object.h"

namespace kage {
namespace {

// GetWeaponFmId reads the record of this name and the callbacks further down compare against it,
// so one constant keeps both on the same record.
constexpr std::string_view kEnchantRecord = "equip_enchant_rec";
// The equipment view and the weapon's place in it.
constexpr std::string_view kEquipView = "1";
constexpr int kWeaponSlot = 10;
// The delayed enchant polls this often, in seconds of game time, and applies it after this many polls at the latest.
constexpr double kPollSeconds = 0.3;
constexpr int kMostPolls = 30;
// Enchant levels above this show an effect object; the others an enchant material.
constexpr int kEffectObjectLevel = 20;
// The enchant id stands in this column of the record.
constexpr int kEnchantIdColumn = 3;

// Gives null without a view manager. The delayed enchant takes null as "not there yet", and
// SetWeaponFM takes it as "no star effect".
Shared<ViewItem> EquippedWeapon() {
    const Ref<ViewPortManager> views = ViewPortManager::Instance();
    return views ? views->GetViewItemData(kEquipView, kWeaponSlot) : nullptr;
}

// The parent is set first because the local position and rotation count from it; zero and identity
// then put the effect exactly on the point. The scale is left as it is.
void PlaceOn(const Ref<SceneObject>& effect, const Ref<SceneTransform>& point) {
    effect->Transform()->SetParent(point);
    effect->Transform()->SetLocalPosition(Vector3::Zero());
    effect->Transform()->SetLocalRotation(Quaternion::Identity());
}

// Empties the slot before the pool gets the object, so a second call on the same slot does
// nothing. The slot ends up empty even when there is no pool.
void GiveBack(Ref<SceneObject>& effect) {
    const Ref<SceneObject> given = std::exchange(effect, nullptr);
    const Ref<PoolManager> pool = PoolManager::Instance();
    if (given && pool) pool->AddPool(given, false);
}

}  // namespace

// Stops a poll that is still running before starting a new one, so repeated calls restart the wait
// instead of applying the enchant several times.
void WeaponComponent::ShowWeaponEffect() {
    mDelayFM.Stop();
    mDelayFM = DelaySetWeaponFM();
}

Routine WeaponComponent::DelaySetWeaponFM() {
    int recordTime = 0;
    while (true) {
        const Shared<ViewItem> vItem = EquippedWeapon();
        ++recordTime;
        co_await Seconds{kPollSeconds};
        // The view was read before the wait, so even a weapon that is already there is applied 0.3
        // seconds later. Without one the counter reaches 31 on the last pass, 31 > 30 ends the
        // loop, and 31 x 0.3 = 9.3 seconds have gone by.
        if (vItem || recordTime > kMostPolls) break;
    }
    SetWeaponFM();
}

void WeaponComponent::DropEffects() {
    GiveBack(mFMEffect);
    GiveBack(mStarEffect);
}

void WeaponComponent::SetWeaponFM() {
    // Called by the routine itself at its end, when stopping it changes nothing.
    mDelayFM.Stop();
    // Comes before the checks below, so a unit without a data object, or without enchant and star,
    // ends up with neither effect instead of keeping the old ones.
    DropEffects();
    if (!UnitObject || !UnitObject->DataObject) return;
    const int level = UnitObject->DataObject->QueryPropInt("EnchantLevel");
    const Shared<EquipmentEnchant> row = EquipmentData::GetEquipmentEnchant(level);
    std::string name;
    // At level 0, or at a level without a table row, the name stays empty and the star effect gets
    // its turn.
    if (level != 0 && row) {
        // The column numbers do not follow the job numbers: job 1 reads mEffect3, job 2 mEffect1,
        // job 3 mEffect2, and job 4 alone its own number. Another job leaves the name empty.
        switch (UnitObject->Job) {
            case 1:
                name = row->mEffect3;
                break;
            case 2:
                name = row->mEffect1;
                break;
            case 3:
                name = row->mEffect2;
                break;
            case 4:
                name = row->mEffect4;
                break;
            default:
                break;
        }
    }
    const Shared<ViewItem> vItem = EquippedWeapon();
    // Level 20 still asks for a material, level 21 for an effect object. Returning here keeps the
    // star effect off an enchanted weapon.
    if (!name.empty()) return CreateFMEffect(name, level > kEffectObjectLevel);
    if (vItem && vItem->viewObj) CreateStarEffect(UnitObject->DataObject->QueryPropInt("WeaponStar"));
}

// Once mWQTrans is found, later calls return at once. If the search found nothing, or the job is
// none of the four, the next call tries again.
void WeaponComponent::SetWeaponTran() {
    if (mWQTrans || !UnitObject) return;
    const Ref<SceneTransform> model = Transform();
    switch (UnitObject->Job) {
        case 1:
            // Job 1 is the one with two separate points: the star effect hangs on the first, the
            // enchant on the second. The other jobs share one point for both.
            mWQTrans = model->Find("WQ");
            mWQEnChTrans = model->Find("WQ_2");
            break;
        case 2:
        case 3:
            mWQTrans = mWQEnChTrans = model->Find("WQ");
            break;
        case 4:
            mWQTrans = mWQEnChTrans = model->Find("Bip001/WQ/Bone001");
            break;
        default:
            break;
    }
}

// The slot is overwritten without giving back what it held; SetWeaponFM empties both slots before
// it creates an effect.
bool WeaponComponent::TakePooled(const std::string& path, Ref<SceneObject>& slot, const Ref<SceneTransform>& point) {
    const Ref<PoolManager> pool = PoolManager::Instance();
    if (!pool || !pool->InPool(path)) return false;
    const Ref<SceneObject> pooled = pool->GetPool(path);
    if (!pooled) return false;
    // Without a point the copy goes back, yet the answer is true, so the caller does not go on to
    // load an effect that it could not hang anywhere.
    if (!point) {
        pool->AddPool(pooled, false);
        return true;
    }
    slot = pooled;
    PlaceOn(pooled, point);
    return true;
}

void WeaponComponent::Load(std::string path, std::string_view kind, const Ref<SceneTransform>& point,
                           Ref<SceneObject> WeaponComponent::*slot,
                           void (WeaponComponent::*complete)(const Any&, const Any&)) {
    const Ref<IResManager> resources = IResManager::Instance();
    if (!resources) return;
    const UseRef<WeaponComponent> use(this);
    // The path, the slot and the completion are captured by value because the answer may come
    // after this call has returned. The point travels as the request's user data and comes back as
    // `at`.
    resources->LoadAsset(
        path,
        [use, path, slot, complete](const Any& asset, const Any& at) {
            if (!use) return;
            (*use.*complete)(asset, at);
            // Looked at after the completion, which is what fills the slot. It is still empty when
            // the completion had no point or got no object.
            const Ref<SceneObject>& made = *use.*slot;
            if (made && made->Name() != path) made->SetName(path);
        },
        Any(point), kind, true, false);
}

void WeaponComponent::CreateFMEffect(std::string fmId, bool isEffObj) {
    if (fmId.empty()) return;
    const std::string path = isEffObj ? ResourcesDefine::GetSkillEffectPath() + "Common/" + fmId
                                      : ResourcesDefine::mEnchantMaterialsPath + fmId;
    SetWeaponTran();
    // A loaded copy is named after its path, so the pool finds it again; it hangs where a loaded one would, on the
    // enchant point.
    if (isEffObj && TakePooled(path, mFMEffect, mWQEnChTrans)) return;
    // Materials come straight here, since the pool is asked for effect objects alone. The kind
    // passed along decides which type of asset the completion receives.
    Load(path, isEffObj ? IResExtend::Prefab : IResExtend::Mat, mWQEnChTrans, &WeaponComponent::mFMEffect,
         &WeaponComponent::LoadWeaponFMEffectComplete);
}

void WeaponComponent::LoadWeaponFMEffectComplete(const Any& asset, const Any& point) {
    const Ref<SceneTransform> at = point.As<Ref<SceneTransform>>();
    if (!at) return;
    if (const Ref<SceneObject> original = asset.As<Ref<SceneObject>>()) {
        // Another copy may have landed in the slot since the request; it goes back to the pool
        // before the new one replaces it.
        GiveBack(mFMEffect);
        mFMEffect = SceneObject::Instantiate(original);
        PlaceOn(mFMEffect, at);
    } else if (const Shared<Material> material = asset.As<Shared<Material>>()) {
        // A material makes no object: it goes onto the renderer of the enchant point itself, and a
        // point without a renderer is left alone.
        if (const Ref<Renderer> renderer = at->Object()->GetComponent<Renderer>())
            renderer->SetSharedMaterial(material);
    }
}

void WeaponComponent::CreateStarEffect(int star) {
    // An enchant effect that is already showing takes precedence over the star effect.
    if (mFMEffect || !UnitObject || !UnitObject->DataObject) return;
    const std::string name = ItemData::GetEquipStarEffect(UnitObject->DataObject->QueryPropInt64("WeaponID"), star);
    if (name.empty()) return;
    const std::string path = ResourcesDefine::GetSkillEffectPath() + "Common/" + name;
    SetWeaponTran();
    if (TakePooled(path, mStarEffect, mWQTrans)) return;
    Load(path, IResExtend::Prefab, mWQTrans, &WeaponComponent::mStarEffect,
         &WeaponComponent::LoadWeaponStarEffectComplete);
}

void WeaponComponent::LoadWeaponStarEffectComplete(const Any& asset, const Any& point) {
    const Ref<SceneTransform> at = point.As<Ref<SceneTransform>>();
    const Ref<SceneObject> original = asset.As<Ref<SceneObject>>();
    // Checked before the slot is touched, so a failed load leaves the present star effect in
    // place.
    if (!at || !original) return;
    GiveBack(mStarEffect);
    mStarEffect = SceneObject::Instantiate(original);
    PlaceOn(mStarEffect, at);
}

void WeaponComponent::SetFMEffectShow(bool show) {
    if (mFMEffect) mFMEffect->SetActive(!show);
}

int64_t WeaponComponent::GetWeaponFmId() const {
    if (!UnitObject || !UnitObject->DataObject) return -1;
    const Shared<GameSceneObj>& data = UnitObject->DataObject;
    if (!data->FindRecord(kEnchantRecord)) return -1;
    // A record too narrow to hold the enchant id has none.
    if (data->GetRecordCols(kEnchantRecord) <= kEnchantIdColumn) return -1;
    int64_t id = -1;
    const int rows = data->GetRecordRows(kEnchantRecord);
    for (int row = 0; row < rows; ++row) {
        // A row whose first column has no known type counts as unfilled and is skipped. The last
        // filled row wins: with rows 0 and 2 filled, the id comes from row 2.
        if (data->QueryRecord(kEnchantRecord, row, 0).Type() == VarType::Unknown) continue;
        id = data->QueryRecordInt64(kEnchantRecord, row, kEnchantIdColumn);
    }
    return id;
}

// New rows and whole tables change nothing on the weapon here; the callbacks below only take the
// enchant effect down.
void WeaponComponent::on_record_table(int) {}
void WeaponComponent::on_record_add_row(const std::string&, int, int) {}
void WeaponComponent::on_record_remove_row(const std::string&, int) {}
void WeaponComponent::on_record_grid(const std::string&, int) {}

// Acts before the row goes, whichever row it is; the callback for after the removal is empty. The
// star effect stays.
void WeaponComponent::on_record_remove_row_before(const std::string& strRecordName, int) {
    if (strRecordName == kEnchantRecord) GiveBack(mFMEffect);
}

void WeaponComponent::on_record_single_grid(const std::string& strRecordName, int, int) {
    if (strRecordName == kEnchantRecord) GiveBack(mFMEffect);
}

void WeaponComponent::on_record_clear(const std::string& strRecordName) {
    if (strRecordName == kEnchantRecord) GiveBack(mFMEffect);
}

}  // namespace kage
