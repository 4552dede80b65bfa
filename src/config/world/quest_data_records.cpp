// QuestData's queries of the local player's quest records.
#include "config/world/quest_data.h"
#include "net/model/player_record.h"

namespace kage {
namespace {

constexpr std::string_view kAccepted = "QuestRecord";
constexpr std::string_view kCriteria = "QuestCriteriaRecord";
constexpr std::string_view kAcceptable = "QuestAcceptRecord";
// Both the scan in GetOneTaskByRow and the read in GetOneCriteriaByRow use this column, so the two
// can't drift apart if the record's layout changes.
constexpr int kQuestOfCriterionColumn = 4;

// Prefers the text of one criterion and falls back to the quest's own when that is empty. A quest
// with Step set uses the criterion the server named as current; any other quest uses the first in
// SubQuestList. A null state, or a quest missing from the config, gives an empty string.
std::string LabelOf(const Shared<QuestDataItem>& state, std::string QuestItem::*ofQuest,
                    std::string QuestCriteriaItem::*ofCriterion) {
    const Shared<QuestItem> quest = state ? QuestData::GetQuestItem(state->taskId) : nullptr;
    if (!quest) return {};
    const int64_t criteriaId =
        quest->Step ? state->subTaskId : FieldOf(state->SubQuestList.Get(0), &SubQuestDataItem::subTaskId);
    const std::string label = FieldOf(QuestCriteriaData::GetQuestCriteriaItem(criteriaId), ofCriterion);
    return label.empty() ? *quest.*ofQuest : label;
}

// What one criterion or quest says of an NPC.
struct Mention {
    // Both flags false means that the NPC isn't named at all, which is what lets FirstMention go
    // on searching. Both can be true at once.
    bool shown = false;
    bool hidden = false;

    explicit operator bool() const { return shown || hidden; }
};

// With `withGivers`, the NPC that gives a quest or takes it back counts as shown.
Mention FirstMention(int64_t npc, bool withGivers) {
    // The giver test is folded into `shown`, so with `withGivers` false an NPC that merely gives a
    // quest is no mention and the search continues past it.
    const auto among = [&](const List<int64_t>& shown, const List<int64_t>& hidden, bool isGiver = false) {
        return Mention{shown.Contains(npc) || (withGivers && isGiver), hidden.Contains(npc)};
    };
    // The three loops below share this result and stop once it is set, so their order is a
    // priority: criteria, then acceptable quests, then accepted ones. An NPC in a criterion's
    // DoingHideNpc and in an acceptable quest's CanAcceptDisplayNpc ends as hidden and not shown,
    // because the second record is never read.
    Mention mention;

    const PlayerRecord criteria(kCriteria);
    for (int row = 0; row < criteria.Rows() && !mention; ++row) {
        const Shared<QuestCriteriaItem> criterion = QuestCriteriaData::GetQuestCriteriaItem(criteria.Int64(row, 0));
        // The state column isn't consulted: a criterion counts for as long as it has a row.
        if (criterion) mention = among(criterion->DoingDisplayNpc, criterion->DoingHideNpc);
    }
    const PlayerRecord acceptable(kAcceptable);
    for (int row = 0; row < acceptable.Rows() && !mention; ++row) {
        const Shared<QuestItem> quest = QuestData::GetQuestItem(acceptable.Int64(row, 0));
        if (quest) mention = among(quest->CanAcceptDisplayNpc, quest->CanAcceptHideNpc, quest->AcceptNpc == npc);
    }
    const PlayerRecord accepted(kAccepted);
    for (int row = 0; row < accepted.Rows() && !mention; ++row) {
        const Shared<QuestItem> quest = QuestData::GetQuestItem(accepted.Int64(row, 0));
        const int state = accepted.Byte(row, 1);
        // The state picks which pair of lists applies. The NPC that takes the quest back counts
        // only once the quest can be submitted; states other than these two mention nobody.
        if (quest && state == QuestDataItem::kCanSubmit) {
            mention = among(quest->CompleteDisplayNpc, quest->CompleteHideNpc, quest->SubmitNpc == npc);
        } else if (quest && state == QuestDataItem::kDoing) {
            mention = among(quest->DoingDisplayNpc, quest->DoingHideNpc);
        }
    }
    return mention;
}

}  // namespace

// Appends to both lists without clearing them, and stops at the first row that doesn't exist. Each
// quest scans the whole criteria record, so the cost is quests times criteria.
void QuestData::GetServerData(RowList<QuestDataItem>& questList, RowList<SubQuestDataItem>& subQuestList) {
    for (int row = 0; const Shared<QuestDataItem> quest = GetOneTaskByRow(row); ++row) {
        questList.Add(quest);
        subQuestList.AddRange(quest->SubQuestList);
    }
}

Shared<QuestDataItem> QuestData::GetOneServerData(int64_t questID) {
    // Find's result is passed on unchecked; HasRow in GetOneTaskByRow is what turns an id without
    // a row into null.
    return GetOneTaskByRow(PlayerRecord(kAccepted).Find(questID));
}

Shared<QuestDataItem> QuestData::GetOneTaskByRow(int row) {
    const PlayerRecord record(kAccepted);
    if (!record.HasRow(row)) return nullptr;
    // Fields not named here, such as time, isEnough and hiredKillerInfo, keep their defaults.
    const Shared<QuestDataItem> quest = MakeShared<QuestDataItem>(QuestDataItem{
        .taskId = record.Int64(row, 0),
        .taskState = record.Byte(row, 1),
        .taskFlag = record.Byte(row, 2),
        .subTaskId = record.Int64(row, 3),
        .nextTalkTaskId = record.Int64(row, 4),
        .loopQuestId = record.Int64(row, 5),
        .sceneId = record.Int(row, 6),
        .x = record.Float(row, 7),
        .y = record.Float(row, 8),
        .z = record.Float(row, 9),
        .row = row,
    });
    const PlayerRecord criteria(kCriteria);
    // Criteria are added in record order, which decides the entry that LabelOf takes as the first.
    for (int i = 0; i < criteria.Rows(); ++i) {
        if (criteria.Int64(i, kQuestOfCriterionColumn) == quest->taskId)
            quest->SubQuestList.Add(GetOneCriteriaByRow(i));
    }
    return quest;
}

Shared<QuestDataItem> QuestData::GetOneCanAcceptByID(int64_t questId) {
    return GetOneCanAcceptByRow(PlayerRecord(kAcceptable).Find(questId));
}

Shared<QuestDataItem> QuestData::GetOneCanAcceptByRow(int row) {
    const PlayerRecord record(kAcceptable);
    if (!record.HasRow(row)) return nullptr;
    // taskState stays kCanAccept by default. `row` stays 0 whichever row was read, and no criteria
    // are attached.
    return MakeShared<QuestDataItem>(
        QuestDataItem{.taskId = record.Int64(row, 0), .loopQuestId = record.Int64(row, 1)});
}

RowList<QuestDataItem> QuestData::GetCanAcceptTaskList() {
    // The count doubles as the next row to read: with two rows it asks for 0, 1 and 2, and the
    // null for 2 ends the loop.
    RowList<QuestDataItem> quests;
    while (const Shared<QuestDataItem> quest = GetOneCanAcceptByRow(quests.Count())) quests.Add(quest);
    return quests;
}

Shared<SubQuestDataItem> QuestData::GetOneCriteriaByID(int64_t criteriaId) {
    return GetOneCriteriaByRow(PlayerRecord(kCriteria).Find(criteriaId));
}

Shared<SubQuestDataItem> QuestData::GetOneCriteriaByRow(int row) {
    const PlayerRecord record(kCriteria);
    if (!record.HasRow(row)) return nullptr;
    // The arguments are positional, so they must follow the order in which SubQuestDataItem
    // declares its fields.
    return MakeShared<SubQuestDataItem>(record.Int64(row, 0), record.Byte(row, 1), record.Word(row, 2),
                                        record.Word(row, 3), record.Int64(row, kQuestOfCriterionColumn),
                                        record.Int(row, 5), record.Text(row, 6));
}

bool QuestData::IsIgnoreRedPoint(int64_t quest_id) {
    // Being listed is the whole answer; row 0 is a valid hit, hence the comparison with 0.
    return PlayerRecord("QuestRedPointRemoveRecord").Find(quest_id) >= 0;
}

std::string QuestData::GetQuestPrefix(int64_t questId) {
    // The accepted record is tried first because only it carries the current criterion; an
    // acceptable quest is the fallback.
    const Shared<QuestDataItem> accepted = GetOneServerData(questId);
    return LabelOf(accepted ? accepted : GetOneCanAcceptByID(questId), &QuestItem::Prefix, &QuestCriteriaItem::Prefix);
}

std::string QuestData::GetQuestPanelPrefix(int64_t questId) {
    // Unlike GetQuestPrefix, this has no fallback to acceptable quests, so those get an empty
    // string.
    return LabelOf(GetOneServerData(questId), &QuestItem::PanelPrefix, &QuestCriteriaItem::PanelPrefix);
}

bool QuestData::NpcNeedDisplay(int64_t npcID) { return FirstMention(npcID, true).shown; }

// This search ignores givers while NpcNeedDisplay's counts them, so the two may stop at different
// quests and both return true for one NPC.
bool QuestData::NpcNeedHide(int64_t npcID) { return FirstMention(npcID, false).hidden; }

}  // namespace kage
