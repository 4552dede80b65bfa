#include "base/log.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/timer_manager.h"
#include "config/world/quest_criteria_item.h"
#include "config/world/quest_data.h"
#include "config/world/quest_data_item.h"
#include "config/world/story_data.h"
#include "engine/core/scene_object.h"
#include "fx/effect_manager.h"
#include "net/model/custom_header.h"
#include "net/transport/game_command.h"
#include "quest/quest_data_provider.h"
#include "quest/quest_flow_npc_manager.h"
#include "scene/game_scene_manager.h"
#include "unit/base/i_unit_object.h"
#include "unit/move/find_path_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {
namespace {

// Metres on the ground. The mover stops a path up to 1 m short of its end, and 1 m aside when the end itself is off
// the mesh.
constexpr float kArrivalSlack = 2.5f;

// Ends the wait bubbles of a criterion that are still up, and their chains, without their end of story: one that
// began before the escort came home would otherwise take down her words at her door and end the step with them.
void DropWaitBubbles(const QuestCriteriaItem& criteria) {
    const Ref<TimerManager> timers = TimerManager::Instance();
    for (const int story : criteria.WaitStoryID()) {
        if (timers) {
            timers->RemoveTimer("TimerDestoryBubble" + std::to_string(story));
            timers->RemoveTimer("TimerShowNextBubble" + std::to_string(story));
        }
        const Shared<StoryItem> row = StoryData::GetStoryItem(story);
        const Ref<RoleObject> role = LocalPlayer();
        if (row && row->NpcId == 0 && role) role->ShowSpeakUI(false, "", -1);
    }
}

// Why the follow of step `followed` ends as the escorts of step `done` are home and that step is over.
std::string HomeCause(int64_t done, int64_t followed) {
    return done == followed ? std::string("its escort is home") : fmt::format("the escort of step {} is home", done);
}

}  // namespace

void QuestFlowNpcManager::EndWaitBubbles(const QuestCriteriaItem& criteria) {
    DropWaitBubbles(criteria);
    for (const int story : criteria.WaitStoryID()) {
        const Shared<StoryItem> row = StoryData::GetStoryItem(story);
        if (!row || row->NpcId == 0) continue;
        const Ref<IUnitObject> speaker = FindFlowNpcObject(row->NpcId);
        if (speaker && !speaker->IsDestroyed) speaker->ShowSpeakUI(false, "", -1);
    }
    for (const Shared<QuestFlowCacheNpc>& entry : mQuestFlowNpcList) {
        if (entry->CriteriaID == criteria.ID && entry->FlowNpcObject &&
            entry->FlowNpcObject->FlowInStory == FlowNpcInStory_Wait)
            entry->FlowNpcObject->FlowInStory = FlowNpcInStory_None;
    }
}

bool EscortStepInProgress(int64_t criteriaID) {
    const Shared<SubQuestDataItem> state = QuestData::GetOneCriteriaByID(criteriaID);
    return state && state->subTaskState == QUEST_CRITERIA_STATUS_DOING;
}

void QuestFlowNpcManager::FlowNpcIsReach(Ref<IUnitObject> unit) {
    if (!unit) return;
    const Shared<QuestFlowCacheNpc> entry = FindFlowCacheNpcByIdent(unit->Ident);
    if (!entry) return;
    // Every path of an escort ends with the same call, a stopped or broken one too; only one that ends at her home is
    // her arrival. Each end is logged with how far from home it left her, which tells an arrival at her door from one
    // counted short of it.
    const Vector3 at = unit->Position();
    const float off = Vector2::Distance({at.x, at.z}, {entry->TargetPos.x, entry->TargetPos.z});
    if (off > kArrivalSlack) {
        Log::Info("escort {}: a walk ends at ({:.2f}, {:.2f}), {:.2f} m short of home", unit->ConfigId(), at.x, at.z,
                  off);
        return;
    }
    Log::Info("escort {} is home at ({:.2f}, {:.2f}), {:.2f} m from its spot", unit->ConfigId(), at.x, at.z, off);
    unit->FlowIsReach = true;
    const Shared<QuestCriteriaItem> criteria = QuestCriteriaData::GetQuestCriteriaItem(entry->CriteriaID);
    if (!criteria) return;
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    const Vector3 stop = unit->Position();
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_QUEST_FLOW, int{FLOW_SUB_CLIENT_SAVENPC}, entry->CriteriaID,
                            scenes ? scenes->SceneId : 0, unit->ConfigId(), stop.x, stop.y, stop.z);
    for (const Shared<QuestFlowCacheNpc>& other : mQuestFlowNpcList) {
        if (other->CriteriaID == entry->CriteriaID && other->FlowNpcObject && !other->FlowNpcObject->FlowIsReach)
            return;
    }
    const List<int> reach = criteria->ReachStoryID();
    if (!reach.IsEmpty()) {
        DropWaitBubbles(*criteria);
        for (const int story : reach) PlayStoryBubble(story, FlowNpcInStory_Reach, entry->CriteriaID, true, story);
        unit->FlowInStory = FlowNpcInStory_Reach;
        return;
    }
    const int64_t criteriaID = entry->CriteriaID;
    ClearFollow(HomeCause(criteriaID, mFlowData.criteriaID));
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(ClientEventDefine::CloseExcuteTaskEffect);
    if (const Ref<FindPathManager> paths = FindPathManager::Instance()) paths->LuaStopAutoMove();
    CheckDestoryFlowNpc(criteriaID);
    QuestDataProvider::SendUpdateQuest(criteriaID);
}

void QuestFlowNpcManager::FinishStep(int64_t criteriaID) {
    ClearFollow(HomeCause(criteriaID, mFlowData.criteriaID));
    if (const Ref<FindPathManager> paths = FindPathManager::Instance()) paths->LuaStopAutoMove();
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(ClientEventDefine::CloseExcuteTaskEffect);
    QuestDataProvider::SendUpdateQuest(criteriaID);
}

void QuestFlowNpcManager::CheckDestoryFlowNpc(int64_t criteriaID) {
    const Shared<QuestCriteriaItem> criteria = QuestCriteriaData::GetQuestCriteriaItem(criteriaID);
    if (!criteria) return;
    const List<int64_t> npcs = criteria->FlowDestoryNpc();
    const List<int> effects = criteria->DestroyNpcEffectID();
    for (int i = 0; i < npcs.Count(); ++i) {
        const Shared<QuestFlowCacheNpc> entry = FindFlowCacheNpc(npcs[i]);
        if (!entry || entry->CriteriaID != criteriaID) continue;
        const Ref<IUnitObject> unit = entry->FlowNpcObject;
        if (unit->guideEffect) SceneObject::Destroy(unit->guideEffect);
        unit->guideEffect = nullptr;
        if (i < effects.Count() && effects[i] > 0) {
            if (const Ref<EffectManager> fx = EffectManager::Instance())
                fx->PlayEffect(effects[i], unit->Transform(), true);
        }
        DestroyWhenRecorded(entry);
    }
}

void QuestFlowNpcManager::DestroyWhenRecorded(const Shared<QuestFlowCacheNpc>& entry) {
    // The report of the step goes out with her arrival, and the tracker counts it when the server answers: gone at
    // once, she would leave the tracker reading the step as under way for the round trip.
    entry->AwaitsRecord = EscortStepInProgress(entry->CriteriaID);
    if (!entry->AwaitsRecord) DestroyAtOnce(entry);
}

void QuestFlowNpcManager::DestroyAtOnce(const Shared<QuestFlowCacheNpc>& entry) {
    entry->AwaitsRecord = false;
    if (const Ref<TimerManager> timers = TimerManager::Instance(); timers && entry->FlowNpcObject)
        timers->AddOnceTimer("TimerDestroyNpc" + entry->FlowNpcObject->Ident.ToString(), 0,
                             TimerCallback{this, &QuestFlowNpcManager::TimerDestroyNpc}, {entry});
}

void QuestFlowNpcManager::TimerDestroyNpc(const List<Any>& args) {
    if (args.IsEmpty() || !args[0].Is<Shared<QuestFlowCacheNpc>>()) return;
    const Shared<QuestFlowCacheNpc> entry = args[0].As<Shared<QuestFlowCacheNpc>>();
    // An escort already dropped, its unit gone with a scene or a removal check, was reported then or never
    // existed for the server: no second report.
    if (!entry || !RemoveFlowNpcUnit(entry)) return;
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_QUEST_FLOW, int{FLOW_SUB_CLIENT_DELNPC}, entry->CriteriaID,
                            entry->NpcID);
}

}  // namespace kage
