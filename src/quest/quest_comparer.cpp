/*
 * Decides which of two tracked quests stands higher through a chain of rules, where the first rule
 * that tells the two apart settles the result. The quest ids held by QuestManager, a follow flag
 * and a pinned id range come first, then the quest table's rules, then the record's state, row and
 * id. A rule that holds for both quests or for neither passes the pair on, so the order of the
 * checks is the priority.
 */
#include "quest/quest_comparer.h"

#include "config/world/quest_data.h"
#include "config/world/quest_data_item.h"
#include "quest/quest_manager.h"
#include "quest/quest_types.h"

namespace kage {
namespace {

// Quests of an event that the tracker always shows on top.
constexpr int64_t kPinnedFirst = 56190010;
constexpr int64_t kPinnedLast = 56190031;

// -1 when only `a` holds, 1 when only `b` does, 0 when both or neither do.
int FirstWhere(bool a, bool b) { return a == b ? 0 : (a ? -1 : 1); }

// An id below 1 matches nothing, so an unset 0 lifts no quest.
bool IsId(int64_t taskId, int64_t id) { return id >= 1 && taskId == id; }

}  // namespace

int QuestComparer::GetSortOfQuestType(const Shared<QuestItem>& quest) {
    if (!quest) return 99;
    switch (quest->Type) {
        case QUEST_MAIN:
            return 1;
        // The shared rank leaves a daily and a guild quest to be told apart by the later rules.
        case QUEST_DAILY:
        case QUEST_WEEKLY:
        case QUEST_GUILD:
            return 2;
        case QUEST_GUIDE:
            return 3;
        case QUEST_BRANCH:
            return 4;
        default:
            return 99;
    }
}

int QuestComparer::Compare(const Shared<QuestDataItem>& a, const Shared<QuestDataItem>& b) {
    // Equal ids end here, so the closing id comparison never meets a tie.
    if (!a || !b || a->taskId == b->taskId) return 0;
    const auto rule = [&](auto&& holds) { return FirstWhere(holds(*a), holds(*b)); };
    const int64_t executing = QuestManager::currentExcuteTaskID;
    const int64_t added = QuestManager::currentAddQuestID;
    const int64_t resumed = QuestManager::changeSceneExcuteTaskID;
    if (const int r = rule([&](const QuestDataItem& q) { return IsId(q.taskId, executing); })) return r;
    if (const int r =
            rule([](const QuestDataItem& q) { return q.hiredKillerInfo && q.hiredKillerInfo->CanFollow == 1; }))
        return r;
    if (const int r = rule([&](const QuestDataItem& q) { return IsId(q.taskId, added); })) return r;
    if (const int r = rule([&](const QuestDataItem& q) { return IsId(q.taskId, resumed); })) return r;
    if (const int r = rule([](const QuestDataItem& q) { return q.taskId >= kPinnedFirst && q.taskId <= kPinnedLast; }))
        return r;
    const Shared<QuestItem> rowA = QuestData::GetQuestItem(a->taskId);
    const Shared<QuestItem> rowB = QuestData::GetQuestItem(b->taskId);
    if (rowA && rowB) {
        if (resumed >= 1) {
            if (const int r = rule([&](const QuestDataItem& q) { return QuestData::IsPostQuest(q.taskId, resumed); }))
                return r;
        }
        // The lower rank goes first: a daily quest (2) comes before a branch quest (4), whatever
        // their rows.
        const int rankA = GetSortOfQuestType(rowA);
        const int rankB = GetSortOfQuestType(rowB);
        if (rankA != rankB) return rankA < rankB ? -1 : 1;
    }
    if (const int r = rule([](const QuestDataItem& q) { return q.taskState == QuestDataItem::kCanSubmit; })) return r;
    // The larger row goes first, 7 before 3; equal rows fall to the smaller id.
    if (a->row != b->row) return a->row > b->row ? -1 : 1;
    return a->taskId < b->taskId ? -1 : 1;
}

}  // namespace kage
