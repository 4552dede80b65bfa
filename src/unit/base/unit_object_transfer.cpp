// The local player's channel before it is carried to another scene: whether and when it may start, the waiting
// timers, the confirmation in a group in the open world, and the channel's start and end.
#include "combat/buff_component.h"
#include "common/client_const_define.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/interfaces/i_quest_manager.h"
#include "common/timer_manager.h"
#include "config/core/text_data.h"
#include "engine/core/installed.h"
#include "fx/effect_manager.h"
#include "game_tools/game_tools.h"
#include "net/model/role_prop_query_mgr.h"
#include "resources/resources_define.h"
#include "ui/view/gui_manager.h"
#include "ui/view/i_view.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/auto_fight_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/npc/npc_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// CanTransfer's answers.
constexpr uint8_t kCannotYet = 0;
// The one answer on which SetIsTransfer begins a new channel.
constexpr uint8_t kAtOnce = 1;
constexpr uint8_t kBusy = 2;

// A busy unit is asked again each second; one that cannot channel yet, every 0.05 s. Both repeat until removed.
constexpr std::string_view kBusyTimer = "TimerCheckContinueTransfer";
constexpr float kBusyInterval = 1;
constexpr std::string_view kCannotTimer = "DelayTrnsfer";
constexpr float kCannotInterval = 0.05f;
// SetRoleTransfer stores the callback under this key, and DirectSetRoleTransfer reads it back once
// the box is confirmed.
constexpr std::string_view kOkArg = "CSMessageBoxOkArg";
constexpr std::string_view kMessageBox = "MessageBoxPanel";
constexpr std::string_view kTalkDialog = "TalkDialogPanel";
constexpr int kConfirmBox = 2;

// Having one of these is enough to make CanTransfer answer kCannotYet.
constexpr BuffType kNoChannelBuffs[] = {BuffType_13, BuffType_10, BuffType_11, BuffType_12};

void Raise(uint16_t id, const Any& argument = {}) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(id, argument);
}

bool IsLocalPlayer(const IUnitObject& unit) {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    return units && units->mRoleObject && units->mRoleObject.Get() == &unit;
}

// Works on its own copy, so the delegate being run lives through the call even if the call
// destroys the one referred to. An empty callback is skipped.
void Run(const Delegate<void()>& callback) {
    const Delegate<void()> call = callback;
    if (call) call();
}

// A value that holds no such delegate becomes an empty one, which Run then ignores.
Delegate<void()> CallbackOf(const Any& value) { return value.TryAs<Delegate<void()>>().value_or(Delegate<void()>{}); }

}  // namespace

// The order matters: death, blocking buffs and being carried or embraced outrank the poses that
// would allow a channel at once.
uint8_t IUnitObject::CanTransfer() const {
    if (IsDead()) return kCannotYet;
    if (BuffComponent) {
        for (const BuffType type : kNoChannelBuffs) {
            // HasBuff answers -1 for an absent buff, so other values, 0 included, count as
            // present.
            if (BuffComponent->HasBuff(type) != -1) return kCannotYet;
        }
    }
    if (mIsCarryState || mEmbrace || mBeEmbrace) return kCannotYet;
    auto& self = const_cast<IUnitObject&>(*this);
    // A unit already channelling gets kAtOnce here, so a repeated request need not find the
    // animator idle or running.
    if (self.CheckPlaySocialAction() || self.CheckPlayWorldAction() || mIsTransfer) return kAtOnce;
    if (!AnimatorComponent) return kCannotYet;
    if (AnimatorComponent->isIdle() || AnimatorComponent->isFightIdle() || AnimatorComponent->isRun()) return kAtOnce;
    // The animator is in some other state that should pass, so the caller waits and asks again.
    return kBusy;
}

// Passes the request through its gates in order: open talk dialog, death, group confirmation, the
// role's own prompt, and last ContinueTransfer. Each gate that holds ends the call.
void IUnitObject::SetRoleTransfer(Delegate<void()> callback) {
    const Ref<GUIManager> gui = GUIManager::Instance();
    // The request is dropped while the dialog shows: the callback is neither run nor kept.
    if (gui && gui->InShow(kTalkDialog)) {
        if (Installed<IQuestManager>::Get().QuestExcuting()) Raise(ClientEventDefine::CloseExcuteTaskEffect);
        return;
    }
    if (IsDead()) {
        // SetIsTransfer refuses a dead unit, so the callback runs directly, without a channel or a
        // confirmation.
        Run(callback);
        return;
    }
    if (RolePropQueryMgr::GroupID() > 0 && GameTools::IsBigWorldScene()) {
        IView::SetUIData(kOkArg, Any::Of(callback));
        IView::SetUIData(kMessageBox, Any(MakeShared<ClientConstDefine::MessageBoxPanelData>(
                                          kConfirmBox, TextData::GetText("UI_Transfer_InGroup"), "", Any::Of(callback),
                                          Delegate<void(const Any&)>{this, &IUnitObject::DirectSetRoleTransfer},
                                          Delegate<void(const Any&)>{})));
        if (gui) gui->CreateView(kMessageBox);
        return;
    }
    const auto role = DynamicCast<RoleObject>(this);
    if (!role || !IsLocalPlayer(*this)) return;
    // The prompt takes over the callback, so nothing is started or queued here.
    if (role->ManulSwitchScenePrompt()) {
        Raise(ClientEventDefine::OpenLeaveScenePrompt, Any::Of(callback));
        return;
    }
    ContinueTransfer(std::move(callback));
}

void IUnitObject::DirectSetRoleTransfer(const Any& /*o*/) {
    const Delegate<void()> callback = CallbackOf(IView::GetUIData(kOkArg));
    // The unit may have died while the box was open, so death is checked again. The group check is
    // not repeated, since the player has just answered it.
    if (IsDead()) {
        Run(callback);
        return;
    }
    const auto role = DynamicCast<RoleObject>(this);
    if (!role || !IsLocalPlayer(*this)) return;
    if (role->ManulSwitchScenePrompt()) {
        Raise(ClientEventDefine::OpenLeaveScenePrompt, Any::Of(callback));
        return;
    }
    ContinueTransfer(callback);
}

// Reached from a fresh request and from each tick of the busy timer, so it must cope with a wait
// already running.
void IUnitObject::ContinueTransfer(Delegate<void()> callback) {
    if (mIsCarryState || mSitDownState) {
        // The request is given up after the first tip, rather than tipping every second until the player is free.
        RemoveTransferTimers();
        Raise(ClientEventDefine::TipsPanel_ShowTip, Any(TextData::GetTextByLua("CS_Tips_001")));
        return;
    }
    const Ref<TimerManager> timers = TimerManager::Instance();
    switch (CanTransfer()) {
        case kAtOnce:
            // The channel starts before the callback runs, so the callback already finds
            // mIsTransfer set if the start was accepted.
            SetIsTransfer(true);
            Run(callback);
            // A busy timer left running would ask again a second later, get kAtOnce because of
            // mIsTransfer, and run the callback once more.
            RemoveTransferTimers();
            break;
        case kBusy:
            // While a wait is running, a second request is dropped and the first callback is kept.
            // A tick that finds the unit still busy also adds nothing.
            if (timers && !timers->HasTimer(kBusyTimer)) {
                timers->AddRepeatTimer(kBusyTimer, kBusyInterval, TimerManager::kForever,
                                       TimerCallback{this, &IUnitObject::TimerContinueTransfer},
                                       List<Any>{Any::Of(callback)});
            }
            break;
        default:
            DelayTransfer(std::move(callback));
            break;
    }
}

void IUnitObject::DelayTransfer(Delegate<void()> callback) {
    const Ref<TimerManager> timers = TimerManager::Instance();
    // As with the busy timer, the first waiting callback wins.
    if (!timers || timers->HasTimer(kCannotTimer)) return;
    const Ref<IUnitObject> self(this);
    timers->AddRepeatTimer(kCannotTimer, kCannotInterval, TimerManager::kForever, Action([self, callback] {
                               if (!self) return;
                               const uint8_t can = self->CanTransfer();
                               const Ref<TimerManager> timers = TimerManager::Instance();
                               if (can == kAtOnce) {
                                   // The timers go before the callback runs, so a wait that the
                                   // callback itself starts is left standing.
                                   self->RemoveTransferTimers();
                                   self->SetIsTransfer(true);
                                   Run(callback);
                               } else if (can == kBusy && timers && !timers->HasTimer(kBusyTimer)) {
                                   // The fast timer runs on beside this one. If the unit turns
                                   // busy at 0.10 s, the fast timer asks again at 0.15 s and the
                                   // busy timer first at 1.10 s; the one that starts the channel
                                   // removes both. The busy timer goes through ContinueTransfer,
                                   // which also looks at mSitDownState.
                                   timers->AddRepeatTimer(kBusyTimer, kBusyInterval, TimerManager::kForever,
                                                          TimerCallback{self, &IUnitObject::TimerContinueTransfer},
                                                          List<Any>{Any::Of(callback)});
                               }
                           }));
}

void IUnitObject::TimerContinueTransfer(const List<Any>& args) {
    if (args.IsEmpty()) return;
    ContinueTransfer(CallbackOf(args[0]));
}

void IUnitObject::RemoveTransferTimers() {
    const Ref<TimerManager> timers = TimerManager::Instance();
    if (!timers) return;
    // Both go together, because DelayTransfer can have the two running for one request.
    timers->RemoveTimer(kBusyTimer, true);
    timers->RemoveTimer(kCannotTimer, true);
}

void IUnitObject::SetIsTransfer(bool transfer) {
    // A dead unit may not start a channel, but its channel always ends.
    if (transfer && IsDead()) return;
    if (transfer && !mIsTransfer) {
        // Asked again here, so a caller that sets the flag directly is held to the same
        // conditions. On refusal no event is raised and the flag stays false.
        if (CanTransfer() != kAtOnce) return;
        StopAutoMove(false, false);
    } else if (!transfer && mIsTransfer) {
        // Cleared before the calls below, so a listener that asks for the end again does not run
        // this branch twice.
        mIsTransfer = false;
        if (const Ref<EffectManager> effects = EffectManager::Instance()) effects->StopCSEffect();
        // The end is announced for the local player alone, while the effect, auto fight and
        // animation are ended for whichever unit this is.
        if (IsLocalPlayer(*this)) Raise(ClientEventDefine::Transfer_False);
        if (AutoFightComponent) AutoFightComponent->SetAutoFight(false);
        if (AnimatorComponent) AnimatorComponent->CancelCS();
    }
    // Repeated calls reach this point too: true during a channel plays pose and effect anew, and
    // false without one just raises BreakProgress.
    mIsTransfer = transfer;
    Raise(ClientEventDefine::BreakProgress);
    if (!mIsTransfer) return;
    if (AnimatorComponent) AnimatorComponent->PlayCS();
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!effects) return;
    // On a repeated start the earlier effect may still be standing, so it is stopped before the
    // new one plays.
    effects->StopCSEffect();
    const bool partner = ChangeResource || DynamicCast<NpcObject>(this);
    // ModelId is appended to the ordinary path only; the partner path is used as it is.
    effects->PlayCSEffect(Ref<IUnitObject>(this),
                          partner ? ResourcesDefine::GetCSEffectPartner() : ResourcesDefine::GetCSEffect() + ModelId);
}

void IUnitObject::CancelCS() {
    // Ends the animation alone. mIsTransfer, the effect and the events are handled by
    // SetIsTransfer(false).
    if (AnimatorComponent) AnimatorComponent->CancelCS();
}

}  // namespace kage
