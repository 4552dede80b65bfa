// The two-player embrace that "SnsActivity", "SnsActStep" and "SnsActObj" drive: which side is held, the link that
// holds it, both animations, and the end.
#include "base/numbers.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/log_manager.h"
#include "common/timer_manager.h"
#include "config/social/socialactions_data.h"
#include "net/model/game_scene_obj.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/link_npc_manager.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// The social-action view row of the embrace, and the held unit's wait before it lets go, seconds.
constexpr int kEmbraceActionRow = 13;
constexpr float kHeldReleaseDelay = 0.5f;

constexpr std::string_view kEmbracerStates[] = {"EmbraceMM", "EmbraceIdleMM", "EmbraceWalkMM",
                                                "EmbraceMW", "EmbraceIdleMW", "EmbraceWalkMW"};
constexpr std::string_view kHeldStates[] = {"BEmbrace", "BEmbraceIdle"};

template <size_t N>
bool PlaysOneOf(const Ref<AnimatorComponent>& animator, const std::string_view (&states)[N]) {
    if (!animator) return false;
    for (const std::string_view state : states) {
        if (animator->IsCurrentState(state)) return true;
    }
    return false;
}

Ref<IUnitObject> FindUnit(ObjID id) {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    return units && !id.IsNull() ? units->FindUnitObject(id) : nullptr;
}

// The holder's return to rest once it has let go. The end clip runs on game time, which slow frames hold back, and
// the timer that calls this on real time, so the rest may come first and leave the clip before its event: the one
// held is let go here at the latest.
void StandBackFromEmbrace(const Ref<IUnitObject>& holder, const std::string& timer) {
    if (!holder) return;
    if (holder->mPutEmbraceing) holder->EndEmbrace();
    holder->OnChangeRoleState(timer, "Idle");
}

// What the end of a unit's last embrace still owes, done now: the one held lets go and the holder stands back. Both
// wait on timers after the end, and an embrace of the same two that starts sooner must not have its hold and its pose
// undone by them, nor find the last link still standing.
void FinishLastEmbrace(const Ref<IUnitObject>& unit) {
    const Ref<TimerManager> timers = TimerManager::Instance();
    if (!unit || !unit->DataObject || !timers) return;
    const std::string rguid = std::to_string(unit->DataObject->QueryPropInt64("RGuid"));
    if (const std::string release = "Bembrace" + rguid; timers->HasTimer(release)) {
        timers->RemoveTimer(release, true);
        unit->ReSetEmbrace(List<Any>{Any(release)});
    }
    const Shared<SocialActionViewData> row = SocialactionsData::GetActionDataById(kEmbraceActionRow);
    if (const std::string rest = row ? std::to_string(row->ItemId) + rguid : ""; row && timers->HasTimer(rest)) {
        timers->RemoveTimer(rest, true);
        StandBackFromEmbrace(unit, rest);
    }
}

}  // namespace

void IUnitObject::OnSocialActionChange(Shared<GameSceneObj> /*sceneObj*/) {
    if (!DataObject || !AnimatorComponent) return;
    mSocialActionId = DataObject->QueryPropInt("SnsActivity");
    mSocialActStep = DataObject->QueryPropInt("SnsActStep");
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        events->DispatchEvent(ClientEventDefine::SocialActionChangeEvent, Any::Of(Ident));
    }
}

void IUnitObject::OnSocialActionObjChange(Shared<GameSceneObj> /*sceneObj*/) {
    if (!DataObject || !AnimatorComponent) return;
    const ObjID partnerId = DataObject->QueryPropObject("SnsActObj");
    if (!partnerId.IsNull()) {
        if (partnerId == Ident) {
            LogManager::LogWarning("embrace: unit ", Ident.ToString(), " names itself as its partner; ignored");
            return;
        }
        FinishLastEmbrace(Ref<IUnitObject>(this));
        FinishLastEmbrace(FindUnit(partnerId));
        mEmbreceOjbId = partnerId;
        SetEmbraceLink();
        return;
    }
    mEmbraceIng = false;
    NoticeChatShowStopBtn(false);
    const Ref<IUnitObject> partner = FindUnit(mEmbreceOjbId);
    const std::string rguid = std::to_string(DataObject->QueryPropInt64("RGuid"));
    if (mIsEmbrace()) {
        if (PlaysOneOf(AnimatorComponent, kEmbracerStates)) {
            AnimatorComponent->PlayEmbraceEnd();
            mPutEmbraceing = true;
            if (const Shared<SocialActionViewData> row = SocialactionsData::GetActionDataById(kEmbraceActionRow)) {
                const std::string name = std::to_string(row->ItemId) + rguid;
                const Ref<IUnitObject> self(this);
                if (const Ref<TimerManager> timers = TimerManager::Instance()) {
                    timers->AddOnceTimer(name, row->ActionEndTime,
                                         Action([self, name] { StandBackFromEmbrace(self, name); }));
                }
            }
        } else {
            RestAfterEmbrace();
            if (partner) partner->UnLink();
        }
    } else if (mIsBeEmbrace()) {
        if (PlaysOneOf(AnimatorComponent, kHeldStates)) {
            if (!partner) {
                UnLink();
            } else if (const Ref<TimerManager> timers = TimerManager::Instance()) {
                const std::string name = "Bembrace" + rguid;
                timers->AddOnceTimer(name, kHeldReleaseDelay, TimerCallback{this, &IUnitObject::ReSetEmbrace},
                                     List<Any>{Any(name)});
            }
        } else {
            RestAfterEmbrace();
        }
    }
    SetEmbraceStatus(false, false);
    mEmbreceOjbId = ObjID();
}

void IUnitObject::SetEmbraceLink() {
    const Ref<IUnitObject> partner = FindUnit(mEmbreceOjbId);
    if (!partner) return;
    if (mSocialActStep == 2) {
        if (Sex == 0 && partner->Sex == 1) {
            ConfimEmbraceLink(partner);
        } else {
            EmbraceLink(partner);
        }
    } else if (mSocialActStep == 3) {
        if (Sex == 1 && partner->Sex == 0) {
            EmbraceLink(partner);
        } else {
            ConfimEmbraceLink(partner);
        }
    }
}

void IUnitObject::EmbraceLink(Ref<IUnitObject> partner) {
    if (mEmbreceOjbId.IsNull() || !partner) return;
    StartLink(mEmbreceOjbId, SocialactionsData::GetStartPos(partner->Job, Job), 0);
}

void IUnitObject::ConfimEmbraceLink(Ref<IUnitObject> partner) {
    if (!partner || partner->linkObj) return;
    partner->EmbraceLink(Ref<IUnitObject>(this));
}

void IUnitObject::StartEmbrace() {
    const Shared<LinkNpcManager> record = GetTargetLinkObj(Ident);
    if (!record || !record->target() || !record->self()) return;
    const Ref<IUnitObject> held = record->self();
    PlayEmbreceAction(held, Sex == held->Sex ? "EmbraceMM" : "EmbraceMW");
}

void IUnitObject::PlayEmbreceAction(Ref<IUnitObject> otherRole, std::string name) {
    if (!otherRole) return;
    NoticeChatShowStopBtn(true);
    SetEmbraceStatus(true, false);
    otherRole->NoticeChatShowStopBtn(true);
    otherRole->SetEmbraceStatus(false, true);
    if (otherRole->AnimatorComponent) otherRole->AnimatorComponent->PlayBEmbrace();
    mEmbraceIng = true;
    if (AnimatorComponent) AnimatorComponent->ForcePlaySocialAction(std::move(name));
}

void IUnitObject::EmbranceActionCallBack() {
    mEmbraceIng = false;
    if (const Shared<LinkNpcManager> record = GetTargetLinkObj(Ident)) record->ChangeBind();
}

// The flag goes whether or not a partner is still linked: its own timer may have let go already, and a flag left
// set would unlink whoever is linked next at the end of any later social action.
void IUnitObject::EndEmbrace() {
    mPutEmbraceing = false;
    const Shared<LinkNpcManager> record = GetTargetLinkObj(Ident);
    const Ref<IUnitObject> held = record ? record->self() : nullptr;
    if (held) held->UnLink();
}

void IUnitObject::ReSetEmbrace(const List<Any>& args) {
    if (args.IsEmpty()) return;
    if (const Ref<TimerManager> timers = TimerManager::Instance()) timers->RemoveTimer(args[0].ToString());
    UnLink();
    if (PlaysOneOf(AnimatorComponent, kHeldStates)) RestAfterEmbrace();
}

void IUnitObject::RestAfterEmbrace() {
    if (!AnimatorComponent) return;
    if (!DataObject || DataObject->QueryPropInt("Dead") != 1) return AnimatorComponent->PlayerPlayIdle();
    AnimatorComponent->OnSocialActionEnd();
    CheckPlayerBornDead();
}

void IUnitObject::PlayBEmbraceMoceStatus(bool move) {
    const Shared<LinkNpcManager> record = GetTargetLinkObj(Ident);
    const Ref<IUnitObject> held = record ? record->self() : nullptr;
    if (!held || !held->AnimatorComponent) return;
    if (move) {
        held->AnimatorComponent->PlayBEmbraceWalk();
    } else {
        held->AnimatorComponent->PlayBEmbraceIdle();
    }
}

void IUnitObject::SetEmbraceStatus(bool flag, bool bFlag) {
    SetmIsEmbrace(flag);
    SetmIsBeEmbrace(bFlag);
}

void IUnitObject::NoticeChatShowStopBtn(bool status) {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!units || !units->mRoleObject || units->mRoleObject.Get() != this) return;
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        events->DispatchEvent(ClientEventDefine::NoticeChatPanelShowStopBtn, Any(status));
    }
}

bool IUnitObject::CheckEmbraceStatus() {
    if (!AnimatorComponent) return false;
    return mIsEmbrace() || PlaysOneOf(AnimatorComponent, kEmbracerStates) ||
           AnimatorComponent->IsCurrentState("EmbraceEnd");
}

bool IUnitObject::CheckBEmbraceStatus() {
    if (!AnimatorComponent) return false;
    return mIsBeEmbrace() || PlaysOneOf(AnimatorComponent, kHeldStates);
}

bool IUnitObject::CheckEmbraceSexStatus() {
    const Shared<LinkNpcManager> record = GetTargetLinkObj(Ident);
    const Ref<IUnitObject> held = record ? record->self() : nullptr;
    return !held || Sex == held->Sex;
}

}  // namespace kage
