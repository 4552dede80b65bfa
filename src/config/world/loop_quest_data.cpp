/*
 * Loads the story steps and the quest groups, and joins the groups with two player records, one of
 * groups in progress and one of groups that can be taken. Static facts such as the activity come
 * from the table; progress is read from the records at each call and returned as fresh
 * LoopQuestDataItem objects. CanAcceptLoopQuest brings it together: it collects the offers, then
 * drops those that IsAcceptedLoopQuest or YieldsToAnother rules out.
 */
#include "config/world/loop_quest_data.h"

#include "config/activity/ninja_delega_data_provider.h"
#include "config/core/table.h"
#include "config/world/quest_data.h"
#include "net/model/player_record.h"

namespace kage {

using namespace cells;

namespace {

const StagedTable<QuestStepData> kStagedSteps;
const StagedTable<LoopQuestData> kStagedLoops;

constexpr std::string_view kInProgress = "LoopQuestRecord";
constexpr std::string_view kTakeable = "LoopQuestCanAcceptRecord";
// Used both to read the quest id and to search for it, so the two cannot drift apart.
constexpr int kQuestColumn = 6;
// An activity in this state yields its flag to any other.
constexpr int kYieldingState = 1;

// Fills only loopQuestId and npcId; the progress fields stay 0. Null for a row that does not
// exist, which is what ends the loop in GetCanLoopList.
Shared<LoopQuestDataItem> TakeableAt(int row) {
    const PlayerRecord record(kTakeable);
    if (!record.HasRow(row)) return nullptr;
    return MakeShared<LoopQuestDataItem>(
        LoopQuestDataItem{.loopQuestId = record.Int64(row, 0), .npcId = record.Int64(row, 1)});
}

bool YieldsToAnother(const LoopQuestItem& group, const RowList<LoopQuestDataItem>& offers) {
    const bool yields = FieldOf(NinjaDelegaDataProvider::GetOneActivityData(group.NinjaId),
                                &NinjaDelegaDataItem::state) == kYieldingState;
    // The offers include the group itself, hence the comparison of IDs. An offer missing from the
    // table is passed over and makes nobody yield.
    return std::ranges::any_of(offers, [&](const Shared<LoopQuestDataItem>& offer) {
        const Shared<LoopQuestItem> other = LoopQuestData::GetLoopQuestItem(offer->loopQuestId);
        return other && other->ID != group.ID && (yields || other->NinjaId == group.NinjaId);
    });
}

}  // namespace

void QuestStepData::Declare(Table& table) const {
    table.File<QuestStepItem>("quest_step")
        .Column(&QuestStepItem::StoryStep, "StoryStep")
        .Column(&QuestStepItem::HideNpcList, "HideNpcList", ListOf<int64_t>(',', Empty::OnePiece))
        .Into(mQuestStepDic, &QuestStepItem::StoryStep, OnRepeat::LogError("StoryStep ID Repeat in quest_step.xml"));
}

Shared<QuestStepItem> QuestStepData::GetQuestStepInfo(int storyStep) { return mQuestStepDic.Get(storyStep); }

void LoopQuestData::Declare(Table& table) const {
    table.File<LoopQuestItem>("quest_group")
        .Column(&LoopQuestItem::ID, "ID")
        .Column(&LoopQuestItem::Name, "name")
        .Column(&LoopQuestItem::NinjaId, "NinjaId")
        .Column(&LoopQuestItem::AcceptNpcId, "AcceptNpcId")
        .Column(&LoopQuestItem::AcceptNpcPos, "AcceptNpcPos", Vector3Of())
        .Column(&LoopQuestItem::AcceptNpcScene, "AcceptNpcScene")
        .Column(&LoopQuestItem::SpeakList, "Speak", ListOf<std::string>(',', Empty::OnePiece))
        .Column(&LoopQuestItem::AcceptTalkID, "AcceptNpcDlgID")
        .Column(&LoopQuestItem::QuestPanelTitle, "QuestPanelTitle")
        .Column(&LoopQuestItem::QuestPanelContent, "QuestPanelContent")
        .Column(&LoopQuestItem::QuestPanelDesc, "QuestPanelDesc")
        .Column(&LoopQuestItem::ShowFlagNpcId, "ShowFlagNpcId")
        .Column(&LoopQuestItem::NotShowInNpcTalk, "NotShowInNpcTalk")
        .Column(&LoopQuestItem::DisplayType, "DisplayType")
        .Into(mLoopQuestDic, &LoopQuestItem::ID, OnRepeat::Replace);
}

Shared<LoopQuestItem> LoopQuestData::GetLoopQuestItem(int64_t questLoopID) { return mLoopQuestDic.Get(questLoopID); }

void LoopQuestData::GetQuestGroupDataArr(RowList<LoopQuestDataItem>& loopArr) {
    // The list's count doubles as the number of the next row to read, so without clearing, the
    // reading would start in the middle of the record or past its end.
    loopArr.Clear();
    while (const Shared<LoopQuestDataItem> group = GetOneQuestGroupDataByRow(loopArr.Count())) loopArr.Add(group);
}

Shared<LoopQuestDataItem> LoopQuestData::GetOneQuestGroupDataByRow(int row) {
    const PlayerRecord record(kInProgress);
    if (!record.HasRow(row)) return nullptr;
    // The values are matched to the fields of LoopQuestDataItem by position, so its first eight
    // fields must stay in the order of the record's columns. npcId comes last and keeps 0.
    return MakeShared<LoopQuestDataItem>(record.Int64(row, 0), record.Int(row, 1), record.Int(row, 2),
                                         record.Int(row, 3), record.Int(row, 4), record.Int(row, 5),
                                         record.Int64(row, kQuestColumn), record.Int(row, 7));
}

Shared<LoopQuestDataItem> LoopQuestData::GetLoopDataByQuestID(int64_t quest_id) {
    return GetOneQuestGroupDataByRow(PlayerRecord(kInProgress).Find(quest_id, kQuestColumn));
}

void LoopQuestData::GetCanLoopList(RowList<LoopQuestDataItem>& loopArr) {
    // Rows are counted from 0 whatever the list already holds, so a second call on the same list
    // adds the offers twice.
    for (int row = 0; const Shared<LoopQuestDataItem> offer = TakeableAt(row); ++row) loopArr.Add(offer);
}

Shared<LoopQuestDataItem> LoopQuestData::GetOneCanLoop(int64_t quest_loop_id) {
    return TakeableAt(PlayerRecord(kTakeable).Find(quest_loop_id));
}

bool LoopQuestData::IsAcceptedLoopQuest(int64_t quest_group_id) {
    // A group that is not on offer gives false, even if the player is in it.
    if (!GetOneCanLoop(quest_group_id)) return false;
    const Shared<LoopQuestItem> group = GetLoopQuestItem(quest_group_id);
    // True here makes CanAcceptLoopQuest drop an offer that the table does not describe.
    if (!group) return true;

    RowList<LoopQuestDataItem> inProgress;
    GetQuestGroupDataArr(inProgress);
    return std::ranges::any_of(inProgress, [&](const Shared<LoopQuestDataItem>& running) {
        const Shared<LoopQuestItem> other = GetLoopQuestItem(running->loopQuestId);
        // The running group may be this very one, as IDs are not compared. It counts only from
        // step 1 on, and only while its quest has server data or can be accepted.
        return other && other->NinjaId == group->NinjaId && running->currStep >= 1 &&
               (QuestData::GetOneServerData(running->questId) || QuestData::GetOneCanAcceptByID(running->questId));
    });
}

void LoopQuestData::CanAcceptLoopQuest(RowList<LoopQuestDataItem>& loopArr) {
    GetCanLoopList(loopArr);
    // Going backwards keeps RemoveAt from shifting offers not yet visited. YieldsToAnother sees
    // the shortened list, and that decides who stays: of offers A and B of one activity, in that
    // order, B goes because A is still there, then A finds no rival and is kept.
    for (int i = loopArr.Count() - 1; i >= 0; --i) {
        const int64_t id = loopArr[i]->loopQuestId;
        const Shared<LoopQuestItem> group = GetLoopQuestItem(id);
        if (IsAcceptedLoopQuest(id) || (group && YieldsToAnother(*group, loopArr))) loopArr.RemoveAt(i);
    }
}

}  // namespace kage
