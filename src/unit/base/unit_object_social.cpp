// The server's poses on players: single social actions with their effects, another player's transfer pose, seats on
// event NPCs, gathering, and the master's power passing to an apprentice; and the local player's requests to start
// or break its transfer action.
#include <string_view>

#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/log_manager.h"
#include "common/timer_manager.h"
#include "config/social/relationship_data.h"
#include "config/social/socialactions_data.h"
#include "engine/core/scene_object.h"
#include "fx/effect_manager.h"
#include "net/model/custom_header.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/game_command.h"
#include "resources/pool_manager.h"
#include "resources/resources_define.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/base/internal/unit_kinds.h"
#include "unit/npc/event_npc_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// The social action that marks the transfer pose, and its id in the server's play-action request.
constexpr std::string_view kTransferAction = "CS";
constexpr int kTransferActionId = 2;
constexpr int kPlayActionSet = 0;    // PLAY_ACTION_C2S_SET_ACTION
constexpr int kPlayActionBreak = 1;  // PLAY_ACTION_C2S_BREAK_ACTION

// A social action's end returns the unit to idle this many seconds later.
constexpr float kBackToIdleDelay = 1;
// Another player's transfer effect stands this long.
constexpr float kTransferEffectSeconds = 3;

// The power-passing effect, and the wait before the send or receive pose.
constexpr int kPowerPassingEffect = 65320229;
constexpr float kPowerPoseDelay = 0.5f;
constexpr int kSendingPower = 1;
constexpr int kReceivingPower = 2;

constexpr std::string_view kStornEffectPath = "Bone001/E_Common_11010053_01";

constexpr std::string_view kSocialStates[] = {
    // held in an embrace
    "BEmbraceMove", "BEmbrace", "BEmbraceIdle",
    // embracing
    "EmbraceIdleMM", "EmbraceWalkMM", "EmbraceMM", "EmbraceMW", "EmbraceEnd", "EmbraceIdleMW", "EmbraceWalkMW",
    // sitting on the ground
    "SitGround", "SitGroundIdle", "SitGroundUp"};
constexpr std::string_view kSitStates[] = {"SitDown", "SitIdle", "StandUp"};
constexpr std::string_view kPowerStates[] = {"SendPower", "SendPowerLoop", "GetPower", "GetPowerLoop"};

template <size_t N>
bool PlaysOneOf(const AnimatorComponent& animator, const std::string_view (&states)[N]) {
    for (const std::string_view state : states) {
        if (animator.IsCurrentState(state)) return true;
    }
    return false;
}

// Gives a kept effect back to the pool and forgets it, so that a later end cannot give it back a second time after
// another unit has taken it.
void GiveBack(Ref<SceneObject>& effect) {
    if (effect) {
        if (const Ref<PoolManager> pool = PoolManager::Instance()) pool->AddPool(effect, false);
    }
    effect = nullptr;
}

void Raise(uint16_t id, const Any& argument) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(id, argument);
}

}  // namespace

void IUnitObject::OnSocialActionChange(const std::string& /*propName*/) {
    if (!AnimatorComponent || !DataObject) return;
    const int action = DataObject->QueryPropInt("ActionState");
    const std::string rguid = std::to_string(DataObject->QueryPropInt64("RGuid"));
    if (action == 0) {
        if (saStatus != 0) {
            if (const Shared<SocialactionData> row = SocialactionsData::GetSocialactionData(saStatus)) {
                const std::string name = row->ActionName + rguid;
                const std::string overState = row->OverState;
                const Ref<IUnitObject> self(this);
                if (const Ref<TimerManager> timers = TimerManager::Instance()) {
                    timers->AddOnceTimer(name, kBackToIdleDelay, Action([self, name, overState] {
                                             if (self) self->OnChangeRoleState(name, overState);
                                         }));
                }
            }
        }
        saStatus = 0;
        if (AnimatorComponent->isSocialActions()) {
            AnimatorComponent->MoveStateIdle();
        } else if (AnimatorComponent->isSealIng()) {
            AnimatorComponent->PlaySealEnd();
        }
        return;
    }
    saStatus = action;
    const Shared<SocialactionData> row = SocialactionsData::GetSocialactionData(action);
    if (!row) {
        LogManager::LogError(" saStatus ", action, " Data is Null");
        return;
    }
    if (row->ActionName != kTransferAction) {
        AnimatorComponent->PlaySocialAction(row->ActionName);
        const Ref<EffectManager> effects = EffectManager::Instance();
        if (row->EffectName == 0 || !effects) return;
        if (row->IsLocal == 0) {
            effects->PlayEffect(Ref<IUnitObject>(this), Position() + row->EffectOffect, row->EffectName,
                                EffectCallBack(this, &IUnitObject::SaEffectComplete), false);
            return;
        }
        // Bound to the unit: it hangs under the holder at the row's offset, and so turns and moves with it.
        const Ref<IUnitObject> self(this);
        const Vector3 offset = row->EffectOffect;
        effects->PlayEffect(Position(), row->EffectName, self, false, false,
                            EffectCallBack(self, [self, offset](Ref<SceneObject> go) {
                                if (!go) return;
                                if (const Ref<SceneTransform> holder = self->Transform()) {
                                    go->Transform()->SetParent(holder, false);
                                    go->Transform()->SetLocalPosition(offset);
                                    go->Transform()->SetLocalRotation(Quaternion::Identity());
                                }
                                self->SaEffectComplete(go);
                            }));
        return;
    }
    if (!UnitKinds::IsPlayer(*this)) return;
    std::string path =
        ChangeResource ? ResourcesDefine::GetCSEffectPartner() : ResourcesDefine::GetCSEffect() + ModelId;
    if (Transform()) {
        if (const Ref<EffectManager> effects = EffectManager::Instance()) {
            effects->PlayEffect(Ref<IUnitObject>(this), Transform(), Position(), false, false, std::move(path), false,
                                EffectCallBack(this, &IUnitObject::SaEffectComplete), 0, kTransferEffectSeconds, 0,
                                false, false);
        }
    }
    AnimatorComponent->ForcePlayAction(std::string(kTransferAction));
}

void IUnitObject::SaEffectComplete(Ref<SceneObject> go) {
    mSaEffect = go;
    LogManager::LogError("SaEffectComplete:", go ? go->Name() : std::string());
}

void IUnitObject::OnChangeRoleState(const std::string& timerName, const std::string& /*state*/) {
    if (const Ref<TimerManager> timers = TimerManager::Instance()) timers->RemoveTimer(timerName);
    if (!DataObject || DataObject->QueryPropInt("ActionState") != 0 || !AnimatorComponent) return;
    GiveBack(mSaEffect);
    // A unit that died during the action stays down.
    if (DataObject->QueryPropInt("Dead") == 1) return;
    if (UnitKinds::IsRole(*this)) {
        if (!IsFindingPath()) AnimatorComponent->MoveStateIdle();
    } else {
        AnimatorComponent->ForcePlayAction("NormalIdle");
    }
}

void IUnitObject::StopSocialAction(int /*statusId*/) {
    if (UnitKinds::IsRole(*this)) return;
    const Shared<SocialactionData> row = SocialactionsData::GetSocialactionData(saStatus);
    if (!row || row->ActionName != kTransferAction) return;
    GiveBack(mSaEffect);
    if (AnimatorComponent) AnimatorComponent->ForcePlayAction("Idle");
}

void IUnitObject::Send2ServerCS() {
    if (!UnitKinds::IsRole(*this)) return;
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_PLAY_ACTION, kPlayActionSet, kTransferActionId);
}

void IUnitObject::Send2ServerCancelCS() {
    if (!UnitKinds::IsRole(*this)) return;
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_PLAY_ACTION, kPlayActionBreak, kTransferActionId);
}

bool IUnitObject::CheckPlaySocialAction() { return AnimatorComponent && PlaysOneOf(*AnimatorComponent, kSocialStates); }

void IUnitObject::OnSitDownObjChange(Shared<GameSceneObj> sceneObj) {
    if (!sceneObj) return;
    const ObjID seat = sceneObj->QueryPropObject("SitDownObject");
    if (seat.IsNull()) {
        mSitDownState = false;
        // A seat that went away before the unit was seated leaves nothing to wait for.
        WaitSitDown = false;
        if (AnimatorComponent && PlaysOneOf(*AnimatorComponent, kSitStates)) AnimatorComponent->StandUp();
        return;
    }
    if (seat == Ident) {
        LogManager::LogWarning("seat: unit ", Ident.ToString(), " names itself as its seat; ignored");
        return;
    }
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    const Ref<IUnitObject> seatUnit = units ? units->FindUnitObject(seat) : nullptr;
    if (seatUnit) {
        const Ref<EventNpcObject> bench = seatUnit.As<EventNpcObject>();
        if (!bench) return;
        if (bench->SetPlayerSitDown(Ref<IUnitObject>(this))) {
            if (AnimatorComponent) {
                AnimatorComponent->SitDown();
                mSitDownState = true;
                Raise(ClientEventDefine::WorldSitChairEvent, Any(true));
            }
            return;
        }
    }
    WaitSitDown = true;
}

void IUnitObject::ShowStornEffect() {
    if (!ModelObject) return;
    if (const Ref<SceneTransform> child = ModelObject->Transform()->Find(kStornEffectPath)) {
        child->Object()->SetActive(true);
    }
}

void IUnitObject::OnGatheringChange(const std::string& /*propName*/) {
    if (!DataObject) return;
    ClientGathering = DataObject->QueryPropInt("Gathering");
    IsGathering = ClientGathering == 1;
}

void IUnitObject::OnChuangongChange(const std::string& /*propName*/) {
    if (!AnimatorComponent || !DataObject) return;
    const std::string timerName = "Chuangong" + std::to_string(DataObject->QueryPropInt64("RGuid"));
    const std::string endTimerName = timerName + "Timer";
    const Ref<TimerManager> timers = TimerManager::Instance();
    cgStatus = DataObject->QueryPropInt("ChuangongStatus");
    if (cgStatus == kSendingPower || cgStatus == kReceivingPower) {
        // The model-load call and every repeat of the status would otherwise pile up looping effects.
        GiveBack(mCgEffect);
        if (const Ref<EffectManager> effects = EffectManager::Instance()) {
            effects->PlayEffect(Position(), kPowerPassingEffect, Transform(), true,
                                EffectCallBack(this, &IUnitObject::CgEffectComplete));
        }
        if (timers) {
            const Ref<IUnitObject> self(this);
            const std::string_view pose = cgStatus == kSendingPower ? "SendPower" : "GetPower";
            timers->AddOnceTimer(timerName, kPowerPoseDelay, Action([self, timerName, pose] {
                                     if (const Ref<TimerManager> owner = TimerManager::Instance()) {
                                         owner->RemoveTimer(timerName);
                                     }
                                     // The animator of now: the one of the time may sit on a model another unit wears.
                                     if (self && self->AnimatorComponent) {
                                         self->AnimatorComponent->PlaySocialAction(std::string(pose));
                                     }
                                 }));
        }
    }
    if (cgStatus != 0) {
        if (!timers) return;
        // An end timer of an earlier passing would otherwise keep this one from getting its own.
        timers->RemoveTimer(endTimerName, true);
        const Shared<CgCondition> condition = ApprenticeData::GetCgCondition();
        const float seconds = static_cast<float>((condition ? condition->cg_time : 0) / 1000);
        const Ref<IUnitObject> self(this);
        timers->AddOnceTimer(endTimerName, seconds, Action([self] {
                                 if (self && self->AnimatorComponent) self->AnimatorComponent->ForcePlayAction("Idle");
                             }));
        return;
    }
    if (timers) {
        timers->RemoveTimer(timerName, true);
        // The end timer would later force idle on whatever the player does then.
        timers->RemoveTimer(endTimerName, true);
    }
    GiveBack(mCgEffect);
    if (PlaysOneOf(*AnimatorComponent, kPowerStates)) {
        if (DataObject->QueryPropInt("LogicState") != 0) {
            AnimatorComponent->ForcePlayAction("Idle");
        } else {
            AnimatorComponent->ForcePlayAction("NormalIdle");
            LogManager::LogError("player play NormalIdle");
        }
    }
}

void IUnitObject::CgEffectComplete(Ref<SceneObject> go) {
    if (!go) return;
    // The passing ended, or the unit went, while the effect loaded: nobody would give it back.
    if (cgStatus == 0 || IsDestroyed || mCgEffect) {
        if (const Ref<PoolManager> pool = PoolManager::Instance()) pool->AddPool(go, false);
        return;
    }
    mCgEffect = go;
}

}  // namespace kage
