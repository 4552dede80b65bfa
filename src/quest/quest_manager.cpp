/*
 * Keeps the class-level quest-execution state in step with client events. OnCreated subscribes the
 * handlers, which then set or clear static flags, hide bubbles, start a step or ask for a
 * transfer, and OnDestroyed takes the subscriptions back. As the flags are static, they outlive an
 * instance and are read without one.
 */
#include "quest/quest_manager.h"

#include "base/log.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/timer_manager.h"
#include "config/world/quest_data_item.h"
#include "engine/core/installed.h"
#include "quest/quest_flow_npc_manager.h"
#include "ui/view/view_port_manager.h"
#include "unit/base/i_unit_object.h"
#include "unit/player/role_object.h"
#include "unit/player/role_safe_callback_manager.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// One that is in no scene stands for every quest manager there is: the interface reaches only the class's state.
const bool gInstalled = [] {
    // The static keeps the installed pointer valid after the lambda returns; a plain local would
    // leave it dangling.
    static QuestManager quests;
    Installed<IQuestManager>::InstallForGood(&quests);
    return true;
}();

// The bag, whose changes are reported to the server.
constexpr std::string_view kToolBoxView = "2";

using Handler = void (QuestManager::*)(const Any&);

struct EventBinding {
    uint16_t event;
    Handler handler;
};

// Subscribing and unsubscribing both walk this table, so an event added here is also released on
// destruction.
constexpr EventBinding kListeners[] = {
    {ClientEventDefine::DestroyPanel, &QuestManager::OnDestroyPanel},
    {ClientEventDefine::ExcuteTaskEffect, &QuestManager::OnExcuteTask},
    {ClientEventDefine::CloseExcuteTaskEffect, &QuestManager::OnCloseExcuteTask},
    {ClientEventDefine::HiredKillerSyncInfo, &QuestManager::OnHiredKillerSyncInfo},
    {ClientEventDefine::SwitchScene, &QuestManager::OnSwitchScene},
    {ClientEventDefine::SceneStartLoading, &QuestManager::OnStartSwitchScene},
    {ClientEventDefine::ProgressSwitchScene, &QuestManager::OnProgressSwitchScene},
    {ClientEventDefine::EventExcuteQuest, &QuestManager::EventExcuteTask},
    {ClientEventDefine::QuestMainLeftRefresh, &QuestManager::MainLeftRefresh},
};

void HideAllBubbles() {
    if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance()) units->HideAllSpeakAndEmoji();
}

}  // namespace

void QuestManager::OnCreated() {
    const Ref<ClientEventManager> events = ClientEventManager::Instance();
    for (const EventBinding& listener : kListeners) events->AddEventListener(listener.event, {this, listener.handler});
    if (const Ref<ViewPortManager> views = ViewPortManager::Instance())
        views->AddViewCallBack(kToolBoxView, {this, &QuestManager::onToolBoxCallBack}, false, true);
}

void QuestManager::OnDestroyed() {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        for (const EventBinding& listener : kListeners)
            events->RemoveEventListener(listener.event, {this, listener.handler});
    }
    if (const Ref<RoleSafeCallbackManager> safe = RoleSafeCallbackManager::Instance())
        safe->UnBandProp("Level", {this, &QuestManager::OnLevelChanged});
    if (const Ref<ViewPortManager> views = ViewPortManager::Instance())
        views->RemoveViewCallBack(kToolBoxView, {this, &QuestManager::onToolBoxCallBack});
}

// Only the panel recorded in questOpenPanel clears it: with "A" recorded, closing "B" changes
// nothing, and a payload that yields no string counts as empty and is ignored.
void QuestManager::OnDestroyPanel(const Any& panelName) {
    const std::string name = panelName.TryAs<std::string>().value_or("");
    if (!questOpenPanel.empty() && !name.empty() && questOpenPanel == name) questOpenPanel.clear();
}

// UpdateRoleFlow raises this event only while the flag is false, so setting it here keeps a follow
// from raising it again on later ticks, until OnCloseExcuteTask clears it.
void QuestManager::OnExcuteTask(const Any&) { isExcuting = true; }

void QuestManager::OnCloseExcuteTask(const Any&) { isExcuting = false; }

// The payload must hold a Shared<QuestDataItem>; another type or a null pointer starts nothing.
void QuestManager::EventExcuteTask(const Any& quest) {
    if (const auto data = quest.TryAs<Shared<QuestDataItem>>(); data && *data) ExcutTask(*data);
}

void QuestManager::OnLevelChanged(Shared<GameSceneObj>) { mAlreadyGuideToDoTask = false; }

// Touches statics only, so it works through the installed instance that is in no scene. A tick
// already walking its copy of the list skips the remaining entries, since it looks each one up in
// the list emptied here.
void QuestManager::ResetFlow() {
    QuestFlowNpcManager::mRecovered = false;
    QuestFlowNpcManager::mQuestFlowNpcList.Clear();
    QuestFlowNpcManager::mQuestFlowOtherSceneDic.Clear();
    mAlreadyGuideToDoTask = false;
}

void QuestManager::OnStartSwitchScene(const Any&) { HideAllBubbles(); }

void QuestManager::OnSwitchScene(const Any&) {
    if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance()) {
        if (const Ref<IUnitObject> role = units->mRoleObject) {
            role->ShowSpeakUI(false, "", -1);
            role->ShowEmoji(false, "");
        }
    }
    HideAllBubbles();
    // Removed by name, so that a check still pending from the old scene does not fire in the new
    // one.
    if (const Ref<TimerManager> timers = TimerManager::Instance()) timers->RemoveTimer("CheckCanContinueTask");
}

// UpdateRoleFlow sends the target's scene id when it differs from the current one; a payload that
// yields no int is passed on as scene 0.
void QuestManager::OnProgressSwitchScene(const Any& sceneId) { ShowTransfer(sceneId.TryAs<int>().value_or(0)); }

}  // namespace kage
