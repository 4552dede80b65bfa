// A link record: it ties a linked unit (a carried event NPC, a ridden carrier, an embraced player) to the target unit
// that it follows. The linked unit owns it as its linkObj and the target lists it in its bLinkNpcList; the record
// names both units and owns neither. Each time the link succeeds it attaches the linked unit by its kind, and when
// the link ends it restores both sides and clears itself.
#pragma once

#include "base/annotations.h"
#include "base/math.h"
#include "base/ref.h"
#include "engine/core/scene_transform.h"
#include "net/transport/obj_id.h"
#include "unit/base/world_action_type.h"

namespace kage {

class FollowObj;
class IUnitObject;

class LinkNpcManager {
public:
    // None is a new or cleared record; START waits for the target or for the linked unit's model.
    enum class LinkState : int { None = 0, START = 1, SUCCESS = 2, END = 3 };
    enum class LinkType : int { Null = 0, Carry = 1, Carrier = 2, SocialAction = 3 };
    // The NPC rows' "CarryType" numbers these kinds the same way.
    using WorldActionType = kage::WorldActionType;

    PROPERTY Ref<IUnitObject> target() const { return mTarget; }
    void Settarget(Ref<IUnitObject> unit) { mTarget = unit; }
    PROPERTY Ref<IUnitObject> self() const { return mSelf; }
    void Setself(Ref<IUnitObject> unit) { mSelf = unit; }

    // Given when the link starts; orient is kept for the scripts and read by nothing here.
    Vector3 offset;
    float orient = 0;
    ObjID targetObjID;
    ObjID selfObjId;
    // The target has left the registry and the record waits for it to come back.
    bool isLose = false;
    LinkState linkState = LinkState::None;
    // The target's carry, lift and embrace points, none where its model lacks them.
    Ref<SceneTransform> carryAttachBone;
    Ref<SceneTransform> liftAttachBone;
    Ref<SceneTransform> embraceBone;
    LinkType linkType = LinkType::Null;
    // On the linked unit's object, from the first attach until UnLink.
    Ref<FollowObj> fallowObj;
    WorldActionType actionType = WorldActionType::No;

    // Attaches the linked unit by its kind; called each time the link succeeds.
    void SetLinkObjPos();
    // The carry attach, at the grab point of the carrier's pick-up; nothing before the link has succeeded.
    void PlayPickUp();
    // Ends the link: puts a carried object down.
    void PlayPutDown() { UnLink(); }
    // Ends the link, restores both sides and clears the record; on a cleared record it only clears again.
    void UnLink();
    // Moves an embraced unit from the embracer's model to its embrace point.
    void ChangeBind();
    void SetAttachBone();
    // The NPC row's "CarryType" of the unit; -1 when it is absent or has no row.
    static int GetWorldActionType(Ref<IUnitObject> unit);
    void HideLinkNpc();
    void ClearData();

private:
    void EventNpcLinkOperate();
    void CarrierNpcLinkOperate();
    void EmbreceLinkOperate();
    void UnLinkSetEventNpcPos();
    void UnLinkSetPlayerState();
    void UnLinkEmbrece();
    // The follower on the linked unit's object, added when there is none.
    Ref<FollowObj> TakeFollower();

    Ref<IUnitObject> mTarget;
    Ref<IUnitObject> mSelf;
    // The carrier attach put the carrier's controller on the rider, whose own is saved to come back.
    bool mRiderControllerSaved = false;
};

}  // namespace kage
