// Carrying, lifting and putting down event NPCs, as the server's "CarryObject" says: the carrier's flags, its
// animations, and the carried NPC's link to its hand.
#include "base/numbers.h"
#include "base/text.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/log_manager.h"
#include "config/world/npc_data.h"
#include "net/model/custom_header.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/game_command.h"
#include "unit/anim/action_define.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/base/internal/unit_kinds.h"
#include "unit/move/move_component.h"
#include "unit/player/role_control_manager.h"
#include "unit/registry/link_npc_manager.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using WorldActionType = LinkNpcManager::WorldActionType;

constexpr std::string_view kCarryObject = "CarryObject";
// The local player's input is held this many frames as a pick-up starts.
constexpr int kPickUpUnControlFrames = 10;
// The first argument of message 467 when a carrier lands with its load.
constexpr int kLandWithCarry = 2;

// Gives none while there is no registry, just as for a unit that is not in the scene, so callers
// need one test for both.
Ref<IUnitObject> FindUnit(ObjID id) {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    return units ? units->FindUnitObject(id) : nullptr;
}

bool IsCarryPose(const Ref<AnimatorComponent>& animator) { return animator && animator->isCarryState(); }
bool IsLiftPose(const Ref<AnimatorComponent>& animator) { return animator && animator->isLiftState(); }

}  // namespace

void IUnitObject::OnCarryObjChange(Shared<GameSceneObj> /*sceneObj*/) { CarryObjOperate(); }

// Brings the carry flags into line with the property without playing an animation or touching the
// link; CarryObjOperate does those.
void IUnitObject::IsOperateLiftState() {
    if (!DataObject) return;
    const ObjID carried = DataObject->QueryPropObject(kCarryObject);
    // A unit that names itself as its load leaves the flags as they are.
    if (carried == Ident) return;
    if (carried.IsNull()) {
        // The hidden flag outlives the property here on purpose: the carry's end clears it.
        isMoveBox = false;
        isLiftState = false;
        SetisCarryState(false);
        return;
    }
    // Set before the lookups, so the unit counts as carrying even when the NPC or its row cannot
    // be found. In that case the flags for the kind of load keep their last values.
    SetisCarryState(true);
    const Ref<IUnitObject> npc = FindUnit(carried);
    const Shared<NpcItem> row = npc ? NpcData::GetNpcItem(npc->ConfigId()) : nullptr;
    if (!row) return;
    switch (static_cast<WorldActionType>(row->CarryType)) {
        case WorldActionType::Lift:
            isMoveBox = false;
            isLiftState = true;
            break;
        case WorldActionType::Hide:
            isMoveBox = false;
            isLiftState = false;
            isLinkHideStatus = true;
            // Leaves before the event below, so the main panel is not notified of a hidden load.
            return;
        // Any type other than Lift and Hide is treated as a box.
        default:
            isMoveBox = true;
            isLiftState = false;
            break;
    }
    if (UnitKinds::IsRole(*this)) {
        if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
            events->DispatchEvent(ClientEventDefine::NoticeMainPanelWorldNpc, Any::Of(carried));
        }
    }
}

// Starts or ends a carry as the property says: an id picks up, a null id puts down. Without a data
// object, animator or mover it does nothing, and the flags stay unchanged too.
void IUnitObject::CarryObjOperate() {
    if (!DataObject || !AnimatorComponent || !MoveComponent) return;
    const ObjID carried = DataObject->QueryPropObject(kCarryObject);
    if (carried == Ident) {
        LogManager::LogWarning("carry: unit ", Ident.ToString(), " names itself as what it carries; ignored");
        return;
    }
    if (!carried.IsNull()) {
        SetisCarryState(true);
        const Ref<IUnitObject> npc = FindUnit(carried);
        if (!npc) {
            LogManager::LogWarning("carry: unit ", Ident.ToString(), " carries ", carried.ToString(),
                                   ", which is not in the scene");
            return;
        }
        const Shared<NpcItem> row = NpcData::GetNpcItem(npc->ConfigId());
        if (!row) return;
        // Kept from the pick-up, because at the put-down the property is already null and no
        // longer leads to this row. JudgePutDownActionType reads it then.
        mPutSmashId = row->Smash;
        const auto kind = static_cast<WorldActionType>(row->CarryType);
        if (kind == WorldActionType::Hide) {
            isLinkHideStatus = true;
        } else if (kind == WorldActionType::Lift) {
            isLiftState = true;
        } else {
            isMoveBox = true;
        }
        // Without the record yet, the link event that follows attaches the NPC in the idle pose.
        if (!GetLinkObj(carried)) return;
        // A hidden load goes straight to its link record, while a lift or a box plays an animation
        // on the carrier and first halts the local player.
        if (kind == WorldActionType::Hide) {
            SetPickUpObj();
        } else if (kind == WorldActionType::Lift) {
            LiftObject();
        } else {
            CarryObj();
        }
        if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance()) units->EventNpcEffectState(npc, false);
        return;
    }

    SetisCarryState(false);
    // The property is null by now, so the load is found from the other side, through the record
    // whose target is this unit.
    const Shared<LinkNpcManager> record = GetTargetLinkObj(Ident);
    // Any one of these ends the carry at once: the flags are cleared, the link is put down and a
    // held pose is forced to idle, with no put-down animation.
    const bool down = MoveComponent->mIsDown || !record || AnimatorComponent->IsCurrentState("JumpEnd");
    if (down) {
        isLiftState = false;
        isMoveBox = false;
        isLinkHideStatus = false;
        SetPubDown();
        if (IsCarryPose(AnimatorComponent)) {
            AnimatorComponent->ForcePlayAction("NormalIdle", true);
            return;
        }
    } else {
        const Ref<IUnitObject> npc = record->self();
        // Whatever is carried, its end leaves nothing hidden behind.
        isLinkHideStatus = false;
        if (!npc) {
            SetPubDown();
            return;
        }
        const Shared<NpcItem> row = NpcData::GetNpcItem(npc->ConfigId());
        // A missing row counts as a box.
        const bool liftOrHide = row && (row->CarryType == static_cast<int>(WorldActionType::Lift) ||
                                        row->CarryType == static_cast<int>(WorldActionType::Hide));
        if (liftOrHide) {
            isLiftState = false;
            // Lifted and hidden loads are released at once. Control then runs on to the last line
            // of the method, which takes the carrier out of the lift pose.
            SetPubDown();
        } else {
            isMoveBox = false;
            // From the carry pose the box is put down or smashed by an animation, and the link is
            // not released here. In any other pose no animation is started and the link is
            // released directly.
            if (IsCarryPose(AnimatorComponent)) {
                PutDownCarryObj();
            } else {
                SetPubDown();
            }
            return;
        }
    }
    // Reached after an immediate end and after a lifted or hidden load; the box branch has
    // returned before.
    if (AnimatorComponent && IsLiftPose(AnimatorComponent)) AnimatorComponent->ForcePlayAction("NormalIdle", true);
}

// Plays the pick-up of a box. Only the local player is stopped and has its input held; other units
// just play the animation.
void IUnitObject::CarryObj() {
    if (!AnimatorComponent) return;
    if (UnitKinds::IsRole(*this)) {
        if (const Ref<RoleControlManager> control = RoleControlManager::Instance()) {
            control->SetUnControl(kPickUpUnControlFrames);
        }
        Stop();
    }
    if (AnimatorComponent) AnimatorComponent->PlayPickUp();
}

void IUnitObject::LiftObject() {
    if (!AnimatorComponent) return;
    if (UnitKinds::IsRole(*this)) {
        if (const Ref<RoleControlManager> control = RoleControlManager::Instance()) {
            control->SetUnControl(kPickUpUnControlFrames);
        }
        Stop();
    }
    if (AnimatorComponent) AnimatorComponent->LiftObject();
}

// Needs the property to still name the load, so it serves the start of a carry; SetPubDown finds
// the record without it.
void IUnitObject::SetPickUpObj() {
    if (!DataObject) return;
    if (const Shared<LinkNpcManager> record = GetLinkObj(DataObject->QueryPropObject(kCarryObject))) {
        record->PlayPickUp();
    }
}

// Searches the records that target this unit instead of reading the property, so it still works
// once the property is null. It puts down the first record of type Carry and does nothing when
// there is none.
void IUnitObject::SetPubDown() {
    if (!DataObject) return;
    const Shared<LinkNpcManager> record = bLinkNpcList.FirstWhere(
        [](const Shared<LinkNpcManager>& listed) { return listed->linkType == LinkNpcManager::LinkType::Carry; });
    if (record) record->PlayPutDown();
}

void IUnitObject::PutDownCarryObj() {
    if (!AnimatorComponent) return;
    if (JudgePutDownActionType() == 1) {
        AnimatorComponent->WorldSmash();
    } else {
        AnimatorComponent->PutDown();
    }
}

// Returns 1 for a smash and 0 for a plain put-down. The text is a radius and a config id:
// "3.5,1200" smashes when a unit with config id 1200 stands at most 3.5 from the carrier. Empty or
// malformed text gives 0.
int IUnitObject::JudgePutDownActionType() {
    if (mPutSmashId.empty()) return 0;
    const List<std::string> parts = Split(mPutSmashId, ',');
    if (parts.Count() != 2) return 0;
    const std::optional<int64_t> config = TryParseInt64(parts[1]);
    const std::optional<float> radius = TryParseFloat(parts[0]);
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!config || !radius || !units) return 0;
    const Shared<List<Ref<IUnitObject>>> near = units->FindUnitObjectsByConfigId(*config);
    if (!near) return 0;
    for (const Ref<IUnitObject>& unit : *near) {
        // This is the full distance, height included, and a unit exactly on the radius counts.
        if (unit && Vector3::Distance(unit->Position(), Position()) <= *radius) return 1;
    }
    return 0;
}

// Only the local player reports the landing, and only while carrying; the put-down runs for every
// unit. The message goes first, while the load is still linked.
void IUnitObject::BreakCarryAction() {
    if (mIsCarryState && UnitKinds::IsRole(*this) && DataObject) {
        GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_GLOBAL_EVENT_NPC, kLandWithCarry,
                                DataObject->QueryPropObject(kCarryObject));
    }
    SetPubDown();
}

void IUnitObject::ThrowObject() {
    if (AnimatorComponent) AnimatorComponent->ThrowObject();
}

void IUnitObject::ToHandstand() {
    if (AnimatorComponent) AnimatorComponent->ToHandstand();
}

void IUnitObject::PlayPickUpAction() {
    if (AnimatorComponent) AnimatorComponent->PlayPickUp();
}

// Returns true when the carry decides the pose, and false when the caller has to play its own idle
// or walk. Calling it repeatedly is fine, as the load is attached again only when its link type or
// bone is not the expected one.
bool IUnitObject::ShowCarryPose(bool walking) {
    if (!mIsCarryState || !DataObject || !AnimatorComponent) return false;
    const Shared<LinkNpcManager> record = GetLinkObj(DataObject->QueryPropObject(kCarryObject));
    // Until the link has succeeded there is nothing in the hand to show a pose for.
    if (!record || record->linkState != LinkNpcManager::LinkState::SUCCESS) return false;
    const auto kind = static_cast<WorldActionType>(LinkNpcManager::GetWorldActionType(record->self()));
    // With a hidden load the carrier moves like any other unit.
    if (kind == WorldActionType::Hide) return false;
    // Inside the class the plain name means the field, so the type needs its namespace.
    const Ref<kage::AnimatorComponent> animator = AnimatorComponent;
    // A pick-up or lift under way ends in the held pose by itself, and its grab point attaches the NPC; a put-down or
    // throw under way is left to end.
    if (animator->isCarryUpAndDown() || animator->isLiftUp() || animator->IsCurrentState(ActionDefine::World_Throw)) {
        return true;
    }
    const bool lifted = kind == WorldActionType::Lift;
    const Ref<SceneTransform> hand = lifted ? GetLiftHindPos() : GetRightHindPos();
    const Ref<SceneTransform> held = lifted ? record->liftAttachBone : record->carryAttachBone;
    // Attaches the load when it is not yet linked as carried or hangs on another bone. Without the
    // test it would be picked up anew on every call.
    if (record->linkType != LinkNpcManager::LinkType::Carry || held != hand) record->PlayPickUp();
    if (lifted) {
        walking ? animator->PlayLiftWalk() : animator->LiftIdle();
    } else {
        walking ? animator->CarryWalk() : animator->CarryIdle();
    }
    return true;
}

// Asks the animator for the pose being played, not mIsCarryState, which can already be set before
// any pose starts.
bool IUnitObject::CheckPlayWorldAction() {
    return AnimatorComponent && (AnimatorComponent->isCarryState() || AnimatorComponent->isLiftState());
}

}  // namespace kage
