// The unit side of links: starting one, waiting for the target and for the model, completing it, following the
// target out of the registry and back, ending it, and the target's list of the units linked to it.
#include "common/client_const_define.h"
#include "net/model/game_scene_obj.h"
#include "unit/base/i_unit_object.h"
#include "unit/move/follow_obj.h"
#include "unit/npc/player_object.h"
#include "unit/registry/link_npc_manager.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// A link that a player is part of may change which players the display cap draws in full.
void FreshDisplayCapFor(const Ref<IUnitObject>& one, const Ref<IUnitObject>& other) {
    const bool player =
        (one && DynamicCast<PlayerObject>(one.Get())) || (other && DynamicCast<PlayerObject>(other.Get()));
    if (!player) return;
    if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance()) units->FreshUnitEmptyRes();
}

}  // namespace

void IUnitObject::StartLink(ObjID target, Vector3 offset, float orient) {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!units) return;
    // A second link to another target ends the first, so that the old target lets go of the record and gets its
    // own state back; a link to the same target reuses the record as it stands.
    if (linkObj && linkObj->linkState == LinkNpcManager::LinkState::SUCCESS && linkObj->targetObjID != target) {
        const Ref<IUnitObject> oldTarget = linkObj->target();
        linkObj->UnLink();
        if (oldTarget) oldTarget->BUnLink(*linkObj);
    }
    if (!mLinkWatching) {
        units->AddAddOrRemoveObjCall({this, &IUnitObject::ObjAddOrRemove});
        mLinkWatching = true;
    }
    if (!linkObj) linkObj = MakeShared<LinkNpcManager>();
    const Shared<LinkNpcManager> record = linkObj;
    record->offset = offset;
    record->orient = orient;
    record->targetObjID = target;
    record->selfObjId = Ident;
    record->linkState = LinkNpcManager::LinkState::START;
    const Ref<IUnitObject> found = units->FindUnitObject(target);
    if (!found || found->IsDestroyed) {
        record->isLose = true;
        return;
    }
    record->isLose = false;
    record->Settarget(found);
    if (ModelObject) {
        LinkSuccess();
    } else {
        linkListener.Add({this, &IUnitObject::OnLinkCallBack});
    }
}

void IUnitObject::LinkSuccess() {
    const Shared<LinkNpcManager> record = linkObj;
    if (!record) return;
    record->Setself(Ref<IUnitObject>(this));
    record->linkState = LinkNpcManager::LinkState::SUCCESS;
    const Ref<IUnitObject> target = record->target();
    if (target) target->BLinkTo(record);
    record->SetLinkObjPos();
    FreshDisplayCapFor(Ref<IUnitObject>(this), target);
}

void IUnitObject::BLinkTo(Shared<LinkNpcManager> record) {
    if (!record) return;
    if (!ModelObject) {
        if (!cacheLinkNpcList.Contains(record)) cacheLinkNpcList.Add(record);
        linkToListener.Add({this, &IUnitObject::OnLinkToCallBack});
        return;
    }
    if (!bLinkNpcList.Contains(record)) bLinkNpcList.Add(record);
}

// Whatever the model or the linked unit, so that no cleared record is left to be found first later.
void IUnitObject::BUnLink(const LinkNpcManager& record) {
    const auto same = [&record](const Shared<LinkNpcManager>& listed) { return listed.Get() == &record; };
    bLinkNpcList.RemoveIf(same);
    cacheLinkNpcList.RemoveIf(same);
}

void IUnitObject::BUnLink(Shared<LinkNpcManager> record) {
    if (record) BUnLink(*record);
}

void IUnitObject::OnLinkCallBack() {
    if (!ModelObject) return;
    if (linkObj && !linkObj->isLose) LinkSuccess();
    linkListener.Clear();
}

void IUnitObject::OnLinkToCallBack() {
    if (!ModelObject) return;
    const List<Shared<LinkNpcManager>> waiting = cacheLinkNpcList;
    cacheLinkNpcList.Clear();
    for (const Shared<LinkNpcManager>& record : waiting) {
        if (!bLinkNpcList.Contains(record)) bLinkNpcList.Add(record);
    }
    linkToListener.Clear();
}

void IUnitObject::ObjAddOrRemove(Ref<IUnitObject> unit, bool added) {
    const Shared<LinkNpcManager> record = linkObj;
    if (!record || !unit || unit->Ident != record->targetObjID) return;
    if (!added) {
        if (record->isLose) return;
        record->isLose = true;
        record->Settarget(nullptr);
        record->linkState = LinkNpcManager::LinkState::None;
        // The target's holder and model go back to their pools and may be worn by another unit before it returns.
        if (record->fallowObj) record->fallowObj->EndFallow();
        return;
    }
    if (!record->isLose) return;
    record->isLose = false;
    record->Settarget(unit);
    if (ModelObject) {
        LinkSuccess();
        unit->BLinkTo(record);
    } else {
        record->linkState = LinkNpcManager::LinkState::START;
        linkListener.Add({this, &IUnitObject::OnLinkCallBack});
    }
}

void IUnitObject::UnLink() {
    const Shared<LinkNpcManager> record = linkObj;
    if (!record) return;
    const Ref<IUnitObject> target = record->target();
    record->linkState = LinkNpcManager::LinkState::END;
    record->UnLink();
    // The record's own end reaches only a target still in the registry.
    if (target) target->BUnLink(*record);
    linkObj = nullptr;
    linkListener.Clear();
    if (mLinkWatching) {
        if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance()) {
            units->RemoveAddOrRemoveObjCall({this, &IUnitObject::ObjAddOrRemove});
        }
        mLinkWatching = false;
    }
    FreshDisplayCapFor(Ref<IUnitObject>(this), target);
}

void IUnitObject::RemoveLinkData() {
    if (const Shared<LinkNpcManager> record = linkObj) {
        const Ref<IUnitObject> target = record->target();
        record->UnLink();
        if (target) target->BUnLink(*record);
        linkObj = nullptr;
    }
    bLinkNpcList.Clear();
    cacheLinkNpcList.Clear();
    linkToListener.Clear();
    linkListener.Clear();
    if (mLinkWatching) {
        if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance()) {
            units->RemoveAddOrRemoveObjCall({this, &IUnitObject::ObjAddOrRemove});
        }
        mLinkWatching = false;
    }
}

bool IUnitObject::IsLinked() {
    if (DataObject && DataObject->QueryPropInt(ClientConstDefine::IsLinked) == 1) return true;
    if (linkObj && linkObj->linkState == LinkNpcManager::LinkState::SUCCESS) return true;
    return !bLinkNpcList.IsEmpty();
}

Shared<LinkNpcManager> IUnitObject::GetLinkObj(ObjID ident) {
    return bLinkNpcList.FirstWhere(
        [ident](const Shared<LinkNpcManager>& record) { return record->selfObjId == ident; });
}

Shared<LinkNpcManager> IUnitObject::GetTargetLinkObj(ObjID ident) {
    return bLinkNpcList.FirstWhere(
        [ident](const Shared<LinkNpcManager>& record) { return record->targetObjID == ident; });
}

void IUnitObject::BLinkObjMove(Vector3 nextPos, float speed, bool bPlayMove, bool bChangeOrient) {
    const List<Shared<LinkNpcManager>> records = bLinkNpcList;
    for (const Shared<LinkNpcManager>& record : records) {
        if (const Ref<IUnitObject> linked = record->self()) linked->Move(nextPos, speed, bPlayMove, bChangeOrient);
    }
}

void IUnitObject::BLinkObjRotation(Quaternion rotation) {
    const List<Shared<LinkNpcManager>> records = bLinkNpcList;
    for (const Shared<LinkNpcManager>& record : records) {
        if (const Ref<IUnitObject> linked = record->self()) linked->SetRotation(rotation);
    }
}

void IUnitObject::BLinkObjOnLocation(Vector3 vecDest, float orient) {
    const List<Shared<LinkNpcManager>> records = bLinkNpcList;
    for (const Shared<LinkNpcManager>& record : records) {
        if (const Ref<IUnitObject> linked = record->self()) linked->OnLocation(vecDest, orient);
    }
}

ObjID IUnitObject::GetLastObject() { return DataObject ? DataObject->QueryPropObject("LastObject") : ObjID(); }

}  // namespace kage
