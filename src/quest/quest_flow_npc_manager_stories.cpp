/*
 * Plays the escorts' speech bubbles as chains of timers and ends the step when a reach story has
 * run out. PlayStoryBubble shows one bubble, then sets timers for its followers and for its own
 * take-down. The ID of the chain's first story travels through the timer arguments, because that
 * is the ID SetStoryFinish looks up in each escort's storyFinish map. The take-down of a last
 * bubble calls SetStoryFinish, which goes on to CheckDestoryFlowNpc and FinishStep.
 */
#include "common/timer_manager.h"
#include "config/core/text_data.h"
#include "config/world/story_data.h"
#include "engine/core/scene_object.h"
#include "fx/effect_manager.h"
#include "net/session/time_sync_manager.h"
#include "quest/quest_flow_npc_manager.h"
#include "resources/resources_define.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {
namespace {

// Bubble types: 5 is shown without text, 2 with it.
constexpr uint8_t kSilentBubble = 5;
constexpr uint8_t kTextBubble = 2;
constexpr std::string_view kTeleport = "CS";
constexpr std::string_view kTeleportEffect = "E_Common_chuansong";
constexpr float kTeleportSeconds = 3;
// Hidden until the next bubble replaces it.
constexpr float kUntilHidden = -1;
constexpr int kTakeDownArguments = 5;
constexpr int kNextBubbleArguments = 2;

bool Usable(const Ref<IUnitObject>& unit) { return unit && !unit->IsDestroyed; }

// The name is the prefix followed by the story ID. DropWaitBubbles builds the same names to cancel
// a chain, so a change of prefix here must be made there too.
void AddTimer(std::string_view prefix, int id, float seconds, TimerCallback call, List<Any> args) {
    if (const Ref<TimerManager> timers = TimerManager::Instance())
        timers->AddOnceTimer(std::string(prefix) + std::to_string(id), seconds, std::move(call), std::move(args));
}

// Does no bounds check: the timer callbacks compare the argument count first.
int IntAt(const List<Any>& args, int index) { return args[index].IsInteger() ? args[index].As<int>() : 0; }

}  // namespace

void QuestFlowNpcManager::PlayStoryBubble(int storyID, int inStoryType, int64_t criteriaID, bool isFirst,
                                          int firstStoryID) {
    const Shared<StoryItem> story = StoryData::GetStoryItem(storyID);
    const Ref<RoleObject> role = LocalPlayer();
    if (!story || (story->Type != kSilentBubble && story->Type != kTextBubble) || !role) return;
    const Ref<IUnitObject> speaker = story->NpcId != 0 ? FindFlowNpcObject(story->NpcId) : Ref<IUnitObject>(role);
    int first = firstStoryID;
    // Later bubbles arrive with FlowNpcInStory_None and criterion 0, so the escorts are marked by
    // the first one alone.
    if (isFirst) {
        const int64_t now = TimeSyncManager::Instance() ? TimeSyncManager::Instance()->GetTotleSeconds() : 0;
        for (const Shared<QuestFlowCacheNpc>& entry : mQuestFlowNpcList) {
            if (entry->CriteriaID != criteriaID || !entry->FlowNpcObject) continue;
            entry->FlowNpcObject->FlowInStory = inStoryType;
            entry->FlowNpcObject->LastWaitStoryTime = now;
        }
        first = storyID;
    }
    const TimerCallback takeDown{this, &QuestFlowNpcManager::TimerDestoryBubble};
    // With no one to speak, the chain is cut short: a timer of zero seconds closes the story as if
    // this were its last bubble, with no unit to hide a bubble on and no report of the step.
    if (!Usable(speaker)) {
        AddTimer("TimerDestoryBubble", story->ID, 0, takeDown, {Any(), story->ID, first, 1, false});
        return;
    }
    speaker->ShowSpeakUI(false, "", kUntilHidden);
    bool reportsStep = true;
    if (story->Action == kTeleport) {
        speaker->StopAutoMove(false, false);
        if (speaker->AnimatorComponent) speaker->AnimatorComponent->PlayCS();
        if (const Ref<EffectManager> effects = EffectManager::Instance()) {
            const Ref<SceneTransform> model = speaker->ModelObject ? speaker->ModelObject->Transform() : nullptr;
            effects->PlayEffect(speaker, model, {}, false, false,
                                ResourcesDefine::GetCommonEffectPath() + std::string(kTeleportEffect), true, nullptr, 0,
                                kTeleportSeconds, 0, false, false);
        }
        speaker->SetIsTransfer(true);
        // The story is finished as the teleport starts, not when its bubble is taken down;
        // reportsStep goes false so that the take-down does not ask for a second report.
        SetStoryFinish(first, false, true);
        reportsStep = false;
    } else if (speaker->AnimatorComponent) {
        speaker->AnimatorComponent->ForcePlayAction(story->Action, true, false, 0);
    }
    if (story->Type == kTextBubble && !story->Content.empty())
        speaker->ShowSpeakUI(true, TextData::GetQuestByLua(story->Content), kUntilHidden);
    // Story 101 with Time 3 and NextID {102}, a text bubble, sets TimerShowNextBubble102 and
    // TimerDestoryBubble101, both for 3 seconds; the take-down carries last 0 and so leaves the
    // story open.
    int last = 1;
    if (!story->NextID.IsEmpty()) {
        for (const int next : story->NextID) {
            const Shared<StoryItem> row = StoryData::GetStoryItem(next);
            if (row && row->Type == kTextBubble)
                AddTimer("TimerShowNextBubble", next, story->Time, {this, &QuestFlowNpcManager::TimerPlayStoryBubble},
                         {next, first});
        }
        last = 0;
    }
    AddTimer("TimerDestoryBubble", story->ID, story->Time, takeDown, {speaker, story->ID, first, last, reportsStep});
}

void QuestFlowNpcManager::TimerPlayStoryBubble(const List<Any>& args) {
    if (args.Count() < kNextBubbleArguments) return;
    PlayStoryBubble(IntAt(args, 0), FlowNpcInStory_None, 0, false, IntAt(args, 1));
}

void QuestFlowNpcManager::TimerDestoryBubble(const List<Any>& args) {
    if (args.Count() < kTakeDownArguments) return;
    if (args[0].Is<Ref<IUnitObject>>()) {
        if (const Ref<IUnitObject> unit = args[0].As<Ref<IUnitObject>>()) unit->ShowSpeakUI(false, "", kUntilHidden);
    }
    const bool reportsStep = args[4].Is<bool>() && args[4].As<bool>();
    if (IntAt(args, 3) == 1) SetStoryFinish(IntAt(args, 2), true, reportsStep);
}

// The map is filled from the step's start stories, so a reach story that is not among them marks
// nothing here; the call then only asks whether the start stories are over. An escort with an
// empty map counts as finished.
void QuestFlowNpcManager::SetStoryFinish(int storyID, bool destroyObject, bool updateCriteria) {
    bool allFinished = true;
    int lastKind = FlowNpcInStory_None;
    int64_t lastCriteria = 0;
    for (const Shared<QuestFlowCacheNpc>& entry : Snapshot()) {
        if (entry->storyFinish.Contains(storyID)) entry->storyFinish.Set(storyID, true);
        for (const bool finished : entry->storyFinish.Values()) allFinished = allFinished && finished;
        if (allFinished && entry->FlowNpcObject) {
            lastKind = entry->FlowNpcObject->FlowInStory;
            lastCriteria = entry->CriteriaID;
            entry->FlowNpcObject->FlowInStory = FlowNpcInStory_None;
        }
    }
    // Start and wait stories stop here with FlowInStory reset; a reach story alone ends the step.
    if (!allFinished || lastKind != FlowNpcInStory_Reach) return;
    // DestroyWhenRecorded reads the state of the step, so it runs before FinishStep sends the
    // report.
    if (destroyObject) CheckDestoryFlowNpc(lastCriteria);
    if (updateCriteria) FinishStep(lastCriteria);
}

}  // namespace kage
