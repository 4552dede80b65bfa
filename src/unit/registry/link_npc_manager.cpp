// The record's attach operations, chosen by the class of the linked unit.
#include "unit/registry/link_npc_manager.h"

#include "camera/camera_manager.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/combat/change_role_data.h"
#include "config/social/socialactions_data.h"
#include "config/world/npc_data.h"
#include "engine/core/scene_object.h"
#include "engine/physics/character_controller.h"
#include "ui/hud/hud_monster.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/move/follow_obj.h"
#include "unit/move/move_component.h"
#include "unit/npc/carrier_npc_object.h"
#include "unit/npc/event_npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/link_rules.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// The embracer's controller radius while it holds someone, metres.
constexpr float kEmbraceControllerRadius = 0.6f;

void Raise(uint16_t id, const Any& argument = {}) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(id, argument);
}

// False while there is no registry or no player unit yet, so callers then take the path for
// someone else's unit.
bool IsLocalPlayer(const Ref<IUnitObject>& unit) {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    return unit && units && units->mRoleObject && units->mRoleObject == unit;
}

}  // namespace

int LinkNpcManager::GetWorldActionType(Ref<IUnitObject> unit) {
    if (!unit) return static_cast<int>(WorldActionType::No);
    const Shared<NpcItem> row = NpcData::GetNpcItem(unit->ConfigId());
    return row ? row->CarryType : static_cast<int>(WorldActionType::No);
}

// Reads the points afresh from the current target, and sets all three to null when there is none,
// so no point of an earlier target is kept.
void LinkNpcManager::SetAttachBone() {
    carryAttachBone = mTarget ? mTarget->GetRightHindPos() : nullptr;
    liftAttachBone = mTarget ? mTarget->GetLiftHindPos() : nullptr;
    embraceBone = mTarget ? mTarget->GetEmbraceHindPos() : nullptr;
}

void LinkNpcManager::HideLinkNpc() {
    if (mSelf) mSelf->SetModelActive(false, 0);
}

// Resets only the two units, the state and the kind. The follower must already be gone, which is
// why UnLink destroys it before calling this.
void LinkNpcManager::ClearData() {
    mTarget = nullptr;
    mSelf = nullptr;
    linkState = LinkState::None;
    linkType = LinkType::Null;
}

// Reuses the follower across repeated attaches, so a link that succeeds twice does not put a
// second one on the same object.
Ref<FollowObj> LinkNpcManager::TakeFollower() {
    if (!fallowObj && mSelf) fallowObj = mSelf->Object()->AddComponent<FollowObj>();
    return fallowObj;
}

void LinkNpcManager::SetLinkObjPos() {
    if (!mSelf) return;
    if (DynamicCast<EventNpcObject>(mSelf.Get())) {
        if (!mTarget || !mTarget->AnimatorComponent) return;
        // Called for its effect, as the result is discarded; it has to stay ahead of the flag
        // checks below.
        mTarget->IsOperateLiftState();
        if (mTarget->isMoveBox) {
            EventNpcLinkOperate();
            // The target is checked again because the attach above runs code outside this class,
            // and the record may have been cleared meanwhile.
            if (mTarget && mTarget->AnimatorComponent) mTarget->AnimatorComponent->CarryIdle();
        } else if (mTarget->isLiftState) {
            EventNpcLinkOperate();
            if (mTarget && mTarget->AnimatorComponent) mTarget->AnimatorComponent->LiftIdle();
        } else if (mTarget->isLinkHideStatus) {
            // Only hides the model: no follower is bound, and linkType stays as it was.
            HideLinkNpc();
        }
    } else if (DynamicCast<CarrierNpcObject>(mSelf.Get())) {
        CarrierNpcLinkOperate();
    } else if (DynamicCast<RoleObject>(mSelf.Get()) || DynamicCast<PlayerObject>(mSelf.Get())) {
        EmbreceLinkOperate();
    }
}

void LinkNpcManager::PlayPickUp() {
    if (linkState == LinkState::SUCCESS) EventNpcLinkOperate();
}

void LinkNpcManager::EventNpcLinkOperate() {
    SetAttachBone();
    const Ref<FollowObj> follower = TakeFollower();
    // Set before the follower check, so that UnLink still puts the object down when no follower
    // could be added.
    linkType = LinkType::Carry;
    if (!follower) return;
    const Ref<SceneTransform> parent = mTarget ? mTarget->Transform() : nullptr;
    const int no = static_cast<int>(WorldActionType::No);
    switch (static_cast<WorldActionType>(GetWorldActionType(mSelf))) {
        case WorldActionType::Hide:
            actionType = WorldActionType::Hide;
            // A hidden object is bound to the lift point just as a lifted one is; only its model
            // is switched off.
            follower->BindData(offset, liftAttachBone, parent, no, false);
            HideLinkNpc();
            break;
        case WorldActionType::Lift:
            actionType = WorldActionType::Lift;
            follower->BindData(offset, liftAttachBone, parent, no, false);
            break;
        case WorldActionType::Carry:
            actionType = WorldActionType::Carry;
            follower->BindData(offset, carryAttachBone, parent, no, false);
            break;
        default:
            break;
    }
    follower->StartFallow();
    follower->Follow();
}

void LinkNpcManager::CarrierNpcLinkOperate() {
    // The rider is the target and the carrier the linked unit. The follower therefore sits on the
    // carrier, and the rider's movement leads it.
    const Ref<IUnitObject> rider = mTarget;
    const auto carrier = DynamicCast<CarrierNpcObject>(mSelf.Get());
    if (!rider || !carrier) return;
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    // Only the local player's own boarding ends its auto-battle; another rider in view leaves it alone.
    if (IsLocalPlayer(rider)) {
        if (units) units->SetAutoFight(false);
        Raise(ClientEventDefine::AutoFight_False);
    }
    linkType = LinkType::Carrier;
    // UnLinkSetPlayerState undoes this and the effect switch below.
    rider->SetModelActive(false, 0);
    carrier->SetInEffectActive(false);
    const Ref<FollowObj> follower = TakeFollower();
    // The rider takes the carrier's place and facing before the follower is bound. Done later, the
    // carrier would be drawn to where the rider stood before boarding.
    if (rider->Transform() && carrier->Transform()) {
        rider->Transform()->SetLocalPosition(carrier->Transform()->LocalPosition());
        rider->targetRotation = carrier->Rotation();
        rider->SetRotation(carrier->Rotation());
    }
    const Ref<SceneTransform> riderModel = rider->ModelObject ? rider->ModelObject->Transform() : nullptr;
    if (follower)
        follower->BindData(offset, riderModel, rider->Transform(), static_cast<int>(WorldActionType::No), false);
    rider->mIsCarrier = true;
    // A carrier whose ModelId is not a number, or has no row, gives null here.
    const Shared<ChangeRoleData> row = LinkRules::CarrierRow(*carrier);
    rider->SetCharacterCtrl(false, row);
    // True only when there was both a row to apply and a controller to change.
    // UnLinkSetPlayerState reads it to decide whether to bring the rider's own controller back.
    mRiderControllerSaved = row && rider->MoveComponent && rider->MoveComponent->CharacterCtrl;
    // Skills, look point and camera belong to the local player's view, so other riders skip this
    // block.
    if (const auto role = DynamicCast<RoleObject>(rider.Get()); role && IsLocalPlayer(rider)) {
        role->SetCarrierRoleData(carrier->ModelId);
        if (row && role->LookAtPoint) role->LookAtPoint->SetLocalPosition(row->LookAtPoint);
        if (const Ref<CameraManager> camera = CameraManager::Instance()) camera->ResetCamera();
        role->CheckSkillVisble = true;
        // Without a row the event carries an empty argument, the same form that
        // UnLinkSetPlayerState raises when the ride ends.
        Raise(ClientEventDefine::Role_ChangeResource, row ? Any(row) : Any());
    }
    if (follower) {
        follower->StartFallow();
        follower->Follow();
    }
    if (const auto plate = carrier->HudComponent.As<HUDMonster>()) plate->CarrierName(true);
    Raise(ClientEventDefine::MainPanelSkillDesBtnEvent, Any(true));
    Raise(ClientEventDefine::CarrierMainHpAndMpEvent, Any::Of(selfObjId));
}

void LinkNpcManager::EmbreceLinkOperate() {
    const Ref<IUnitObject> embracer = mTarget;
    const Ref<IUnitObject> held = mSelf;
    if (!embracer || !held) return;
    SetAttachBone();
    if (embraceBone && held->ModelObject) {
        // Shifts the held model by an offset that depends on both jobs; UnLinkEmbrece sets it back
        // to zero.
        held->ModelObject->Transform()->SetLocalPosition(SocialactionsData::GetBonePos(embracer->Job, held->Job));
    }
    linkType = LinkType::SocialAction;
    const Ref<FollowObj> follower = TakeFollower();
    if (const auto player = DynamicCast<PlayerObject>(held.Get())) player->SetCircleShadowVisible(false);
    // The held unit borrows the embracer's look point until UnLinkEmbrece returns its own.
    held->LookAtPoint = embracer->RealLookPoint();
    const Ref<SceneTransform> embracerModel = embracer->ModelObject ? embracer->ModelObject->Transform() : nullptr;
    if (follower) {
        // Starts on the embracer's model; ChangeBind later moves the binding to the embrace point.
        follower->BindData(offset, embracerModel, embracer->Transform(), static_cast<int>(WorldActionType::Embrace),
                           true);
        follower->StartFallow();
        follower->Follow();
    }
    embracer->StartEmbrace();
    // Reads mTarget again instead of the local copy, so a record cleared during StartEmbrace does
    // not narrow or widen the controller afterwards.
    if (mTarget) mTarget->SetCharacterCtrl(false, kEmbraceControllerRadius);
}

void LinkNpcManager::ChangeBind() {
    // Without an embrace point the held unit simply stays bound to the embracer's model.
    if (!embraceBone || !mTarget || !mTarget->Transform() || !mSelf || !mSelf->ModelObject || !fallowObj) return;
    // The old follow is ended before the new binding is set, then started again with the same
    // offset.
    fallowObj->EndFallow();
    fallowObj->BindData(offset, embraceBone, mTarget->Transform(), static_cast<int>(WorldActionType::Embrace), false);
    fallowObj->StartFallow();
    fallowObj->Follow();
}

}  // namespace kage
