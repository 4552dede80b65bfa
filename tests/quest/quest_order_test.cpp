// The tracker's order of quests: the driver's ids, the bounty, the pinned event quests, the table's types, then state,
// row and id.
#include <gmock/gmock.h>

#include "config/world/quest_data.h"
#include "game_tools/dist_sort.h"
#include "quest/quest_comparer.h"
#include "quest/quest_manager.h"
#include "quest/quest_types.h"

namespace kage {
namespace {

using testing::ElementsAre;

// Builds small quest lists by hand, sorts them with the comparer and checks the resulting id
// order. The comparer looks beyond its two arguments: it also reads the static quest table and the
// driver's static task ids, which the tests fill directly. A quest built here has no table row
// until TableRow() adds one for its id, and that decides whether its type can count. The fixture
// resets the shared state after each test.
Shared<QuestDataItem> Quest(int64_t id, int state = QuestDataItem::kDoing, int row = 0) {
    auto quest = MakeShared<QuestDataItem>();
    quest->taskId = id;
    quest->taskState = state;
    quest->row = row;
    return quest;
}

// The row goes into the static table and stays there until the fixture's destructor clears it.
void TableRow(int64_t id, int type, List<int64_t> post = {}) {
    auto row = MakeShared<QuestItem>();
    row->ID = id;
    row->Type = static_cast<uint8_t>(type);
    row->postQuestList = std::move(post);
    QuestData::mQuestDic.Set(id, row);
}

// The list is taken by value, so sorting leaves the caller's list as it was.
List<int64_t> Sorted(List<Shared<QuestDataItem>> quests) {
    InsertionSort(quests, &QuestComparer::Compare);
    List<int64_t> ids;
    for (const Shared<QuestDataItem>& quest : quests) ids.Add(quest->taskId);
    return ids;
}

class QuestOrderTest : public testing::Test {
protected:
    ~QuestOrderTest() override {
        QuestData::mQuestDic.Clear();
        // A task id left set would lift any later test's quest with that id to the front.
        QuestManager::currentExcuteTaskID = QuestManager::currentAddQuestID = QuestManager::changeSceneExcuteTaskID = 0;
    }
};

TEST_F(QuestOrderTest, TypeRankDecidesBeforeStateAndRowThenRowAndId) {
    TableRow(1, QUEST_BRANCH);
    TableRow(2, QUEST_MAIN);
    TableRow(3, QUEST_DAILY);
    // Ranks 1, 2 and 4 belong to quests 2, 3 and 1. Quest 3 could be submitted and quest 1 has the
    // highest row, yet neither overtakes the main quest.
    EXPECT_THAT(Sorted({Quest(1, QuestDataItem::kDoing, 3), Quest(2, QuestDataItem::kDoing, 1),
                        Quest(3, QuestDataItem::kCanSubmit, 2)}),
                ElementsAre(2, 3, 1));
    // Without table rows: a completed quest first, then the higher row, then the lower id.
    EXPECT_THAT(Sorted({Quest(200, 1, 4), Quest(100, 1, 4), Quest(300, 1, 7), Quest(400, QuestDataItem::kCanSubmit)}),
                ElementsAre(400, 300, 100, 200));
    // Equal ids compare as 0 even though state and row differ, and so does a null on either side.
    EXPECT_EQ(QuestComparer::Compare(Quest(5), Quest(5, 2, 9)), 0);
    EXPECT_EQ(QuestComparer::Compare(nullptr, Quest(5)), 0);
    EXPECT_EQ(QuestComparer::Compare(Quest(5), nullptr), 0);
}

TEST_F(QuestOrderTest, TypeRanks) {
    // Types without a rank of their own get 99, as does a null row, which puts them behind every
    // ranked type.
    const std::pair<int, int> ranks[] = {{QUEST_MAIN, 1},  {QUEST_DAILY, 2},  {QUEST_WEEKLY, 2}, {QUEST_GUILD, 2},
                                         {QUEST_GUIDE, 3}, {QUEST_BRANCH, 4}, {QUEST_LOVE, 99},  {0, 99}};
    for (const auto& [type, rank] : ranks) {
        auto row = MakeShared<QuestItem>();
        row->Type = static_cast<uint8_t>(type);
        EXPECT_EQ(QuestComparer::GetSortOfQuestType(row), rank) << type;
    }
    EXPECT_EQ(QuestComparer::GetSortOfQuestType(nullptr), 99);
}

TEST_F(QuestOrderTest, DriverIdsBountyAndPinnedQuestsComeFirstInThatOrder) {
    TableRow(10, QUEST_MAIN);
    // The best ordinary quest possible here, with rank 1, submittable and on a high row, so its
    // last place shows that every special case outranks it.
    const Shared<QuestDataItem> main = Quest(10, QuestDataItem::kCanSubmit, 9);
    const Shared<QuestDataItem> pinned = Quest(56190031);
    const Shared<QuestDataItem> resumed = Quest(30);
    const Shared<QuestDataItem> added = Quest(40);
    const Shared<QuestDataItem> bounty = Quest(50);
    const Shared<QuestDataItem> executing = Quest(60);
    bounty->hiredKillerInfo = MakeShared<HiredKillerDataInfo>();
    bounty->hiredKillerInfo->CanFollow = 1;
    QuestManager::currentExcuteTaskID = 60;
    QuestManager::currentAddQuestID = 40;
    QuestManager::changeSceneExcuteTaskID = 30;
    EXPECT_THAT(Sorted({main, pinned, resumed, added, bounty, executing}), ElementsAre(60, 50, 40, 30, 56190031, 10));
    // The pinned range is 56190010 to 56190031, on either side of the comparison.
    EXPECT_EQ(QuestComparer::Compare(Quest(56190010), main), -1);
    EXPECT_EQ(QuestComparer::Compare(main, Quest(56190010)), 1);
    // One past each end of the range, so both are ordinary quests and the lower id wins.
    EXPECT_EQ(QuestComparer::Compare(Quest(56190032, 1, 0), Quest(56190009, 1, 0)), 1);
    // A bounty that cannot be followed is an ordinary quest.
    bounty->hiredKillerInfo->CanFollow = 0;
    QuestManager::currentExcuteTaskID = QuestManager::currentAddQuestID = QuestManager::changeSceneExcuteTaskID = 0;
    // With equal states, row 1 of quest 20 beats row 0 of the bounty.
    EXPECT_EQ(QuestComparer::Compare(bounty, Quest(20, 1, 1)), 1);
}

TEST_F(QuestOrderTest, AFollowUpOfTheResumedQuestComesBeforeAHigherRank) {
    TableRow(7, QUEST_BRANCH, {8});
    TableRow(8, QUEST_BRANCH);
    TableRow(9, QUEST_MAIN);
    QuestManager::changeSceneExcuteTaskID = 7;
    // Quest 7 names 8 in its post list, so 8 (rank 4) passes 9 (rank 1) while 7 is the resumed
    // quest.
    EXPECT_THAT(Sorted({Quest(9), Quest(8)}), ElementsAre(8, 9));
    // Without both table rows neither the follow-up nor the rank decides.
    QuestData::mQuestDic.Remove(9);
    // Only the rows are left to decide, and 5 goes before 1.
    EXPECT_THAT(Sorted({Quest(9, 1, 5), Quest(8, 1, 1)}), ElementsAre(9, 8));
}

}  // namespace
}  // namespace kage
