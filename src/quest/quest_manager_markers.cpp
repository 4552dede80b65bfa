#include "base/text.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/world/loop_quest_data.h"
#include "config/world/quest_data.h"
#include "game_tools/game_tools.h"
#include "quest/quest_manager.h"
#include "unit/base/i_unit_object.h"
#include "unit/move/find_path_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/task_npc_manager.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// The marker states.
constexpr int kMarkAccept = 0;
constexpr int kMarkDoing = 1;
constexpr int kMarkSubmit = 2;
// A quest that the server reports as 5 leads on like one in progress.
constexpr int kStateLeading = 5;
// The walk to a loop quest's giver.
constexpr int kLoopWalk = 5;

Ref<TaskNpcManager> Markers() { return TaskNpcManager::Instance(); }

List<Shared<QuestBubbleInfo>> CollectBubbles(const List<Shared<SubQuestDataItem>>& subs) {
    List<Shared<QuestBubbleInfo>> bubbles;
    for (const Shared<SubQuestDataItem>& sub : subs) {
        if (!sub || sub->subTaskState != QUEST_CRITERIA_STATUS_DOING) continue;
        const Shared<QuestCriteriaItem> criteria = QuestCriteriaData::GetQuestCriteriaItem(sub->subTaskId);
        if (!criteria) continue;
        for (const std::string& entry : criteria->DoingBubble()) {
            const List<std::string> parts = Split(entry, ':');
            if (parts.Count() != 2) continue;
            auto bubble = MakeShared<QuestBubbleInfo>();
            bubble->npc = GameTools::LongParse(parts[0]);
            bubble->bubble = parts[1];
            bubbles.Add(bubble);
        }
    }
    return bubbles;
}

// Each hides every other bubble, so the last one stays.
void ShowBubbles(const List<Shared<QuestBubbleInfo>>& bubbles) {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!units) return;
    for (const Shared<QuestBubbleInfo>& bubble : bubbles) units->ShowAndHideNpcBubble(bubble->npc, bubble->bubble);
}

template <class Row>
Shared<Row> ConfOf(const Shared<FindPathInfo>& request) {
    const auto row = request->conf.TryAs<Shared<Row>>();
    return row ? *row : nullptr;
}

}  // namespace

void QuestManager::MainLeftRefresh(const Any&) {
    RowList<QuestDataItem> quests;
    RowList<SubQuestDataItem> subs;
    QuestData::GetServerData(quests, subs);
    GetQuestAllConditionInfo(quests, subs);
    CheckQuestBubble(quests, subs);
    AddLoopQuestFlag();
}

void QuestManager::CheckQuestBubble(const List<Shared<QuestDataItem>>&, const List<Shared<SubQuestDataItem>>& subs) {
    mQuestbubbleList = CollectBubbles(subs);
    ShowBubbles(mQuestbubbleList);
}

void QuestManager::CheckOneNpcHaveQuestBubble(Ref<IUnitObject>) {
    RowList<QuestDataItem> quests;
    RowList<SubQuestDataItem> subs;
    QuestData::GetServerData(quests, subs);
    ShowBubbles(CollectBubbles(subs));
}

void QuestManager::CheckQuestFlag(Shared<QuestDataItem> data, bool isDelete) {
    if (!data) return;
    const Shared<QuestItem> quest = QuestData::GetQuestItem(data->taskId);
    const Ref<TaskNpcManager> markers = Markers();
    if (!quest || !markers) return;
    const int state = data->taskState;
    const int mark = state == kStateLeading ? kMarkDoing : state;
    if (!isDelete) {
        if (state == QuestDataItem::kCanAccept) {
            markers->AddNpc(quest->AcceptNpc, quest->Type, kMarkAccept, quest->AcceptAreaID, quest->AcceptNpcPos);
        } else if (state == QuestDataItem::kCanSubmit) {
            markers->AddNpc(quest->SubmitNpc, quest->Type, kMarkSubmit, quest->SubmitAreaID, quest->SubmitNpcPos);
        } else if (mark == kMarkDoing) {
            markers->AddNpc(quest->SubmitNpc, quest->Type, kMarkDoing, quest->SubmitAreaID, quest->SubmitNpcPos);
            for (const Shared<SubQuestDataItem>& sub : data->SubQuestList) {
                if (!sub || sub->subTaskState != QUEST_CRITERIA_STATUS_DOING) continue;
                const Shared<QuestCriteriaItem> criteria = QuestCriteriaData::GetQuestCriteriaItem(sub->subTaskId);
                if (criteria && criteria->CriteriaType == QUEST_CRITERIA_TYPE_TALK)
                    markers->AddNpc(criteria->TargetNpc, quest->Type, kMarkSubmit, criteria->SceneID,
                                    criteria->TargetNpcPos);
            }
        }
        return;
    }
    if (state == QuestDataItem::kCanAccept) markers->RemoveNpc(quest->AcceptNpc);
    if (state == QuestDataItem::kCanSubmit) markers->RemoveNpc(quest->SubmitNpc);
    if (mark == kMarkDoing && data->SubQuestList.IsEmpty()) return;
    markers->RemoveNpc(quest->SubmitNpc);
}

// Every acceptable loop quest gets its marker, the last one too.
void QuestManager::AddLoopQuestFlag() {
    const Ref<TaskNpcManager> markers = Markers();
    if (!markers) return;
    RowList<LoopQuestDataItem> loops;
    LoopQuestData::CanAcceptLoopQuest(loops);
    for (const Shared<LoopQuestDataItem>& loop : loops) {
        if (!loop) continue;
        if (const Shared<LoopQuestItem> row = LoopQuestData::GetLoopQuestItem(loop->loopQuestId))
            markers->AddNpc(row->ShowFlagNpcId, 0, kMarkAccept, 0, {});
    }
}

void QuestManager::ExcutAcceptLoopTask(Shared<LoopQuestDataItem> loop) {
    if (!loop) return;
    const Shared<LoopQuestItem> row = LoopQuestData::GetLoopQuestItem(loop->loopQuestId);
    const Ref<IUnitObject> role = Ref<IUnitObject>(LocalPlayer());
    if (!row || !role || !role->DataObject || role->isCarryState() || role->mSitDownState) return;
    if (const Ref<FindPathManager> paths = FindPathManager::Instance())
        paths->FindPathByLua(kLoopWalk, row->AcceptNpcId, row->AcceptNpcPos, row->AcceptNpcScene, loop, row, "", false,
                             ObjID(), true);
}

void QuestManager::QuestDeleteEvent(int64_t questId) {
    const Ref<FindPathManager> paths = FindPathManager::Instance();
    if (!paths || !paths->mCurrFindPathInfo) return;
    const Shared<QuestItem> quest = ConfOf<QuestItem>(paths->mCurrFindPathInfo);
    if (quest && quest->ID == questId) paths->LuaStopAutoMove();
}

void QuestManager::QuestCriteriaDeleteEvent(int64_t criteriaId) {
    const Ref<FindPathManager> paths = FindPathManager::Instance();
    if (paths && paths->mCurrFindPathInfo && paths->mCurrFindPathInfo->type == 1) {
        const Shared<QuestCriteriaItem> criteria = ConfOf<QuestCriteriaItem>(paths->mCurrFindPathInfo);
        if (criteria && criteria->ID == criteriaId) {
            paths->LuaStopAutoMove();
            // The step that the run walks to is over under way: so is the run, whose frame goes out with it, as at
            // an arrival that ends a step. A run that has gone on to the next step walks to that one's row instead.
            const Ref<ClientEventManager> events = ClientEventManager::Instance();
            if (isExcuting && events) events->DispatchEvent(ClientEventDefine::CloseExcuteTaskEffect);
        }
    }
    const Shared<QuestCriteriaItem> row = QuestCriteriaData::GetQuestCriteriaItem(criteriaId);
    if (!row) return;
    const int type = row->CriteriaType;
    if (type != QUEST_CRITERIA_TYPE_GATHER && type != QUEST_CRITERIA_TYPE_PROGRESS && type != QUEST_CRITERIA_TYPE_POS)
        return;
    RowList<QuestDataItem> quests;
    RowList<SubQuestDataItem> subs;
    QuestData::GetServerData(quests, subs);
    // The tracker calls this before the row goes, so the records still hold it: kept, its place would go on being
    // reported for a step that the server has finished. With it gone there may be no criterion left, which the
    // rebuild would take as nothing to change, so the map is emptied here.
    subs.RemoveIf([criteriaId](const Shared<SubQuestDataItem>& sub) { return sub && sub->subTaskId == criteriaId; });
    if (subs.IsEmpty()) mQuestConditionList.Clear();
    GetQuestAllConditionInfo(quests, subs);
    ForgetReportsGone();
}

}  // namespace kage
