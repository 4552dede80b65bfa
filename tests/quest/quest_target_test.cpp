// Where a quest leads the player: the doing criterion's NPC, the live NPC where that applies, the giver or the taker.
#include "config/world/quest_data.h"
#include "quest/quest_data_provider.h"
#include "quest/quest_types.h"
#include "unit/registry/field_fixture.h"

namespace kage {
namespace {

// Resolves quests to a destination and checks the NPC id, the position and whether a live NPC
// supplied it. For a quest in progress the answer comes from its first doing criterion that has a
// table row, and for an acceptable or completed one from the quest's own row. Criteria and quests
// go into static tables, while living NPCs are placed in the scene, so a test can make the table
// and the scene disagree and see which one wins.
constexpr int64_t kWolf = 500;

class QuestTargetTest : public FieldTest {
protected:
    ~QuestTargetTest() override {
        QuestCriteriaData::mQuestCriteriaDic.Clear();
        QuestData::mQuestDic.Clear();
    }

    // The NPC's position and the criterion's own position are separate fields. Giving them
    // different values shows which one was chosen.
    static void Criterion(int64_t id, int type, int64_t npc, Vector3 npcPos, Vector3 position = {}) {
        auto row = MakeShared<QuestCriteriaItem>();
        row->ID = id;
        row->CriteriaType = static_cast<uint8_t>(type);
        row->TargetNpc = npc;
        row->TargetNpcPos = npcPos;
        row->Position = position;
        QuestCriteriaData::mQuestCriteriaDic.Set(id, row);
    }
    static Shared<QuestDataItem> Doing(List<std::pair<int64_t, int>> criteria, int state = QuestDataItem::kDoing) {
        auto quest = MakeShared<QuestDataItem>();
        // Every quest built here has id 1, so only a quest row stored under 1 applies to it.
        quest->taskId = 1;
        quest->taskState = state;
        for (const auto& [id, subState] : criteria) {
            auto sub = MakeShared<SubQuestDataItem>();
            sub->subTaskId = id;
            sub->subTaskState = subState;
            quest->SubQuestList.Add(sub);
        }
        return quest;
    }

    // Gathers the four output arguments. Each starts at false, 0 or empty, so a result the call
    // never sets reads as not found.
    struct Target {
        bool flag = false;
        int64_t npc = 0;
        std::optional<Vector3> pos;
        bool found = false;
    };
    static Target Resolve(const Shared<QuestDataItem>& quest) {
        Target target;
        QuestDataProvider::GetNpcUnitPos(quest, target.flag, target.npc, target.pos, target.found);
        return target;
    }
};

TEST_F(QuestTargetTest, TalkTakesTheTablePositionAndKillTheNearestLivingNpc) {
    Criterion(21, QUEST_CRITERIA_TYPE_TALK, kWolf, {5, 0, 5});
    Criterion(22, QUEST_CRITERIA_TYPE_KILL_NPC, kWolf, {9, 0, 9});
    // Both NPCs are the criterion's target, at x = 2 and x = 3. The talk ignores them for the
    // table's (5, 0, 5), and the kill picks the one at x = 2.
    Npc(2, {2, 0, 0}, "FunctionNpc", kWolf);
    Npc(3, {3, 0, 0}, "FunctionNpc", kWolf);

    const Target talk = Resolve(Doing({{21, QUEST_CRITERIA_STATUS_DOING}}));
    EXPECT_TRUE(talk.flag);
    EXPECT_EQ(talk.npc, kWolf);
    EXPECT_EQ(talk.pos, Vector3(5, 0, 5));
    EXPECT_FALSE(talk.found);

    // The first doing criterion with a table row decides: 20 has none, 21 is completed.
    const Target kill = Resolve(Doing(
        {{20, QUEST_CRITERIA_STATUS_DOING}, {21, QUEST_CRITERIA_STATUS_COMPLETED}, {22, QUEST_CRITERIA_STATUS_DOING}}));
    EXPECT_TRUE(kill.found);
    EXPECT_EQ(kill.pos, Vector3(2, 0, 0));
}

TEST_F(QuestTargetTest, AKillTargetWithNoLivingNpcKeepsTheTablePosition) {
    Criterion(22, QUEST_CRITERIA_TYPE_KILL_NPC, kWolf, {9, 0, 9});
    const Ref<IUnitObject> wolf = Npc(2, {2, 0, 0}, "FunctionNpc", kWolf);
    // The NPC stays in the scene but no longer counts as a target, so the table's (9, 0, 9) is
    // used.
    Set(*wolf->DataObject, "Dead", Var(VarType::Int, 1));
    const Target kill = Resolve(Doing({{22, QUEST_CRITERIA_STATUS_DOING}}));
    EXPECT_TRUE(kill.flag);
    EXPECT_FALSE(kill.found);
    EXPECT_EQ(kill.pos, Vector3(9, 0, 9));
}

TEST_F(QuestTargetTest, AProgressCriterionLeadsToItsPositionWithNoNpc) {
    Criterion(23, QUEST_CRITERIA_TYPE_PROGRESS, kWolf, {9, 0, 9}, {4, 1, 4});
    Npc(2, {2, 0, 0}, "FunctionNpc", kWolf);
    // The id starts at 77, so the 0 expected below proves that the call resets it rather than
    // leaving it alone.
    int64_t npc = 77, task = 0;
    std::optional<Vector3> pos;
    bool getPos = false;
    // State 5 is resolved through the doing criterion, just as kDoing is in the second half of the
    // test.
    QuestDataProvider::GetAutoFindPathObj(Doing({{23, QUEST_CRITERIA_STATUS_DOING}}, 5), npc, task, pos, getPos);
    EXPECT_EQ(npc, 0);
    EXPECT_EQ(task, 23);
    EXPECT_EQ(pos, Vector3(4, 1, 4));
    EXPECT_TRUE(getPos);
    const Target progress = Resolve(Doing({{23, QUEST_CRITERIA_STATUS_DOING}}));
    EXPECT_FALSE(progress.found);
    // Neither the target NPC's table position (9, 0, 9) nor the live NPC at (2, 0, 0) is taken.
    EXPECT_EQ(progress.pos, Vector3(4, 1, 4));
}

TEST_F(QuestTargetTest, AcceptableAndCompletedQuestsLeadToTheirNpcsAndUnknownOnesNowhere) {
    auto row = MakeShared<QuestItem>();
    row->AcceptNpc = 31;
    row->AcceptNpcPos = {1, 0, 1};
    row->SubmitNpc = 32;
    row->SubmitNpcPos = {2, 0, 2};
    QuestData::mQuestDic.Set(1, row);
    const Target accept = Resolve(Doing({}, QuestDataItem::kCanAccept));
    EXPECT_EQ(accept.npc, 31);
    EXPECT_EQ(accept.pos, Vector3(1, 0, 1));
    // Criterion 99 has no table row and is not needed: in this state the quest row's submit NPC
    // decides.
    const Target submit = Resolve(Doing({{99, QUEST_CRITERIA_STATUS_COMPLETED}}, QuestDataItem::kCanSubmit));
    EXPECT_EQ(submit.npc, 32);
    EXPECT_EQ(submit.pos, Vector3(2, 0, 2));
    // A failed quest and a quest the table lacks set nothing past the id.
    int64_t npc = 5, task = 0;
    std::optional<Vector3> pos;
    bool getPos = true;
    QuestDataProvider::GetAutoFindPathObj(Doing({}, 3), npc, task, pos, getPos);
    // With no criterion chosen, the task id is the quest's own.
    EXPECT_EQ(task, 1);
    EXPECT_EQ(npc, 5);
    EXPECT_FALSE(pos.has_value());
    QuestData::mQuestDic.Clear();
    const Target unknown = Resolve(Doing({}, QuestDataItem::kCanAccept));
    EXPECT_FALSE(unknown.flag);
    EXPECT_EQ(unknown.npc, 0);
    // A null quest is accepted and leaves the flag unset.
    EXPECT_FALSE(Resolve(nullptr).flag);
}

}  // namespace
}  // namespace kage
