/*
 * Turns an equipment row into a model parented to a point of the unit's model. OnInit copies the
 * row's data and then either hangs a pooled model at once or asks for a load, whose answer arrives
 * in LoadmAttachModelComplete. Both ways end in Hang, which gives the model back if there is no
 * point for it. OnDestroy returns the model to the pool and makes loads still under way void.
 */
#include "unit/anim/i_attachment.h"

#include "base/any.h"
#include "common/log_manager.h"
#include "config/items/item_data.h"
#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "game_tools/game_tools.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "unit/base/i_unit_object.h"

namespace kage {
namespace {

void GiveBack(const Ref<SceneObject>& go) {
    if (const Ref<PoolManager> pool = PoolManager::Instance()) pool->AddPool(go, false);
}

}  // namespace

// The row is read here only to turn down missing and weapon rows, and OnInit reads it again for
// itself.
Shared<IAttachment> IAttachment::CreateAttachment(int64_t unitId, int64_t attachId, Ref<IUnitObject> owner) {
    const Shared<EquipDataItem> row = ItemData::GetEquip(attachId);
    if (!row) {
        LogManager::LogError("item null:", attachId);
        return nullptr;
    }
    if (row->EquipType == static_cast<uint8_t>(EquipType::Equip_Type_Weapon)) return nullptr;
    const Shared<IAttachment> attachment = MakeShared<IAttachment>();
    attachment->OnInit(unitId, attachId, owner);
    return attachment;
}

void IAttachment::OnInit(int64_t unitId, int64_t attachId, Ref<IUnitObject> owner) {
    // Scripts call this directly, with ids of their own.
    const Shared<EquipDataItem> row = ItemData::GetEquip(attachId);
    // Leaves before any field is written, so a failed call keeps whatever the attachment held.
    if (!row) return;
    UID = unitId;
    AttachID = attachId;
    UnitObject = owner;
    mEquipDataItem = row;
    AttachType = row->EquipType;
    mAttachPath = row->Model;
    const Ref<PoolManager> pool = PoolManager::Instance();
    if (pool && pool->InPool(mAttachPath)) {
        if (const Ref<SceneObject> pooled = pool->GetPool(mAttachPath)) {
            mAttachModel = pooled;
            Hang(pooled);
            return;
        }
    }
    const Ref<IResManager> resources = IResManager::Instance();
    if (!resources || mAttachPath.empty()) return;
    // The load holds only a weak reference, so it does not keep the attachment alive. The serving
    // number covers one that is alive but destroyed meanwhile: a load asked for at 0 is dropped
    // once OnDestroy has made it 1.
    const std::weak_ptr<IAttachment> self = weak_from_this();
    const uint32_t serving = mServing;
    resources->LoadAsset(
        mAttachPath,
        [self, serving](const Any& asset, const Any& user) {
            const std::shared_ptr<IAttachment> attachment = self.lock();
            if (attachment && attachment->mServing == serving) attachment->LoadmAttachModelComplete(asset, user);
        },
        {}, IResExtend::Prefab, true, false);
}

// The unit may have lost its model while the load ran, in which case no copy is made.
void IAttachment::LoadmAttachModelComplete(const Any& asset, const Any&) {
    const Ref<SceneObject> original = asset.As<Ref<SceneObject>>();
    if (!original || !UnitObject || !UnitObject->ModelObject) return;
    mAttachModel = SceneObject::Instantiate(original);
    mAttachModel->SetName(mAttachPath);
    Hang(mAttachModel);
}

// The point is searched for in the unit's model by the row's BandTrans. A missing unit, model, row
// or name counts as no point.
void IAttachment::Hang(Ref<SceneObject> model) {
    const Ref<SceneObject> body = UnitObject ? UnitObject->ModelObject : nullptr;
    const Ref<SceneTransform> point = body && mEquipDataItem && !mEquipDataItem->BandTrans.empty()
                                          ? body->Transform()->Find(mEquipDataItem->BandTrans)
                                          : nullptr;
    if (!point) {
        // Left at the top of the scene it would stand at the world's origin.
        mAttachModel = nullptr;
        return GiveBack(model);
    }
    const Ref<SceneTransform> t = model->Transform();
    t->SetParent(point);
    // Zeroed after the parent is set, because local values are measured from the parent. This also
    // wipes any pose a pooled model brought along.
    t->SetLocalPosition(Vector3::Zero());
    t->SetLocalRotation(Quaternion::Identity());
    // A camera that leaves out its wearer's layer (a talk's focus hides the players) must leave it out too.
    GameTools::SetLayer(t, point->Object()->Layer());
}

void IAttachment::PlayAction(std::string) {}

void IAttachment::SetActive(bool active) {
    if (mAttachModel) mAttachModel->SetActive(active);
}

// A second call finds no model and gives nothing back, so the pool does not receive the same model
// twice.
void IAttachment::OnDestroy() {
    ++mServing;
    UID = 0;
    UnitObject = nullptr;
    AttachID = 0;
    mEquipDataItem = nullptr;
    mAttachPath.clear();
    // Another owner may take the model from the pool next, so it is forgotten here.
    if (mAttachModel) GiveBack(std::exchange(mAttachModel, nullptr));
}

void WeaponAttachment::OnInit(int64_t unitId, int64_t attachId, Ref<IUnitObject> owner) {
    IAttachment::OnInit(unitId, attachId, owner);
}

void WeaponAttachment::PlayAction(std::string actionName) {
    if (!mAttachModel) return;
    // Looked up at the first action and not in OnInit, since a loaded model may arrive later. A
    // search that finds nothing is repeated at the next action.
    if (!mWeaponAnimator) mWeaponAnimator = mAttachModel->GetComponentInChildren<Animator>(true);
    if (mWeaponAnimator) mWeaponAnimator->Play(actionName);
}

void WeaponAttachment::OnDestroy() {
    IAttachment::OnDestroy();
    // This animator belongs to the model just given back, and keeping it would drive that model
    // for its next owner.
    mWeaponAnimator = nullptr;
}

}  // namespace kage
