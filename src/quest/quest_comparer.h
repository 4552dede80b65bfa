// The order of the quests in the tracker.
#pragma once

#include "base/shared.h"

namespace kage {

struct QuestDataItem;
struct QuestItem;

// Not a strict order: the table-based rule applies only where both quests have rows. Sort with InsertionSort.
struct QuestComparer {
    // -1 when `a` comes first, 1 when `b` does, 0 for the same quest or an absent one.
    static int Compare(const Shared<QuestDataItem>& a, const Shared<QuestDataItem>& b);
    // 1 main, 2 daily, weekly and guild, 3 guide, 4 branch, 99 any other or none.
    static int GetSortOfQuestType(const Shared<QuestItem>& quest);
};

}  // namespace kage
