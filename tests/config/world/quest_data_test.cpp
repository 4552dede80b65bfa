/*
 * Checks how the quest tables and the player's server records are read together. The fixture hangs
 * an empty player object on the role; each test adds table rows, calls Init, then fills records
 * such as QuestRecord or QuestAcceptRecord through the helpers. The lookups under test find the
 * role through the UnitObjectManager, take ids and states from its records and join them with the
 * table rows. Column order and types in the helpers must therefore match what those lookups read.
 */
#include "config/world/quest_data.h"

#include <gmock/gmock.h>

#include "config/world/loop_quest_data.h"
#include "net/model/game_record.h"
#include "net/model/game_scene_obj.h"
#include "support/game/table_fixture.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using testing::ElementsAre;

class QuestDataTest : public TableTest {
protected:
    // mPlayer has its initializer in the class, so it already exists when this body hands it to
    // the role.
    QuestDataTest() {
        const Ref<RoleObject> role = SceneObject::CreateDormant("Role")->AddComponent<RoleObject>();
        role->DataObject = mPlayer;
        Spawn<UnitObjectManager>()->mRoleObject = role;
    }
    // The tables keep their rows, and the quest table its mark of being loaded, from one test to the next.
    ~QuestDataTest() override {
        QuestData().Clear();
        QuestCriteriaData().Clear();
        LoopQuestData().Clear();
    }

    // `types` has a letter for each column; the cells after `numbers` are 0.
    void AddRow(std::string_view name, std::string_view types, const List<int>& numbers) {
        // The record is made on first use, with as many columns as `types` has letters, so later
        // calls for the same name must pass the same letters.
        if (!mPlayer->FindRecord(name)) mPlayer->AddRecord2Set(name, MakeShared<GameRecord>(std::ssize(types)));
        GameRecord& record = *mPlayer->GetGameRecordByName(name);
        record.InsertRow(record.GetRowCount());
        for (int col = 0; col < std::ssize(types); ++col) {
            Var cell;
            if (types[col] == 'l') cell.SetInt64(numbers.Get(col));
            if (types[col] == 'i') cell.SetInt(numbers.Get(col));
            if (types[col] == 'w') cell.SetWord(numbers.Get(col));
            if (types[col] == 'b') cell.SetByte(numbers.Get(col));
            if (types[col] == 'f') cell.SetFloat(numbers.Get(col));
            // A text column ignores its number and is always empty.
            if (types[col] == 's') cell.SetString("");
            record.SetColType(col, cell.Type());
            record.SetValue(record.GetRowCount() - 1, col, cell);
        }
    }
    // Column 3 holds the current criterion, 0 for none.
    void Accept(int quest, int state, int criterion = 0) {
        AddRow("QuestRecord", "lbblllifff", {quest, state, 0, criterion});
    }
    // The 5 in column 3 is the total that GetServerData returns as subTaskTotalPro, and column 4
    // ties the criterion to its quest.
    void AddCriterion(int criterion, int quest) {
        AddRow("QuestCriteriaRecord", "lbwwlis", {criterion, 1, 2, 5, quest});
    }
    void Offer(int quest) { AddRow("QuestAcceptRecord", "ll", {quest}); }

    const Shared<GameSceneObj> mPlayer = MakeShared<GameSceneObj>();
};

TEST_F(QuestDataTest, LabelsComeFromTheCurrentCriterionOrTheQuest) {
    mTables.AddRows("quest",
                    {"ID='1' Step='true' Prefix='q1'", "ID='2' Prefix='q2'", "ID='3' Prefix='q3' PanelPrefix='p3'"});
    mTables.AddRows("quest_criteria", {"ID='10' Prefix='c10'", "ID='11' Prefix='c11'", "ID='20'"});
    QuestData().Init();
    QuestCriteriaData().Init();
    Accept(1, QuestDataItem::kDoing, 11);
    Accept(2, QuestDataItem::kDoing, 11);
    AddCriterion(10, 1);
    AddCriterion(20, 2);
    AddCriterion(11, 1);
    Offer(3);

    // Quest 1 has Step set and takes the label of criterion 11, its current one, though 10 comes
    // first in the record. Quest 2 also names 11 but has no Step, so it keeps its own. Quest 3 is
    // only offered: its prefix is found, its panel prefix stays empty.
    EXPECT_THAT((std::array{QuestData::GetQuestPrefix(1), QuestData::GetQuestPrefix(2), QuestData::GetQuestPrefix(3),
                            QuestData::GetQuestPanelPrefix(3)}),
                ElementsAre("c11", "q2", "q3", ""));
    RowList<QuestDataItem> quests;
    RowList<SubQuestDataItem> criteria;
    QuestData::GetServerData(quests, criteria);
    EXPECT_EQ(quests[1]->row, 1);
    // Criterion 11 comes second here though it was added third, so this list does not follow the
    // order of the record.
    EXPECT_EQ(std::tie(criteria[1]->subTaskId, criteria[1]->subTaskTotalPro), std::tuple(11, 5));
    EXPECT_FALSE(QuestData::GetOneCanAcceptByRow(-1));
    EXPECT_THAT(Complaints(), testing::IsEmpty());
}

TEST_F(QuestDataTest, TheFirstMentionOfAnNpcDecides) {
    mTables.AddRows("quest", {"ID='1' CanAcceptHideNpc='5;6'", "ID='2' SubmitNpc='7' DoingHideNpc='8'"});
    mTables.AddRows("quest_criteria", {"ID='10' DoingDisplayNpc='5'"});
    QuestData().Init();
    QuestCriteriaData().Init();
    Offer(1);
    Accept(2, QuestDataItem::kCanSubmit);
    AddCriterion(10, 2);
    // NPC 5 is hidden by the offered quest but displayed by a running criterion, and the criterion
    // wins. NPC 8 is left alone because DoingHideNpc does not apply to a quest that is ready to
    // submit.
    for (const auto& [npc, shown, hidden] :
         {std::tuple{5, true, false}, {6, false, true}, {7, true, false}, {8, false, false}}) {
        EXPECT_EQ(QuestData::NpcNeedDisplay(npc), shown) << npc;
        EXPECT_EQ(QuestData::NpcNeedHide(npc), hidden) << npc;
    }
}

TEST_F(QuestDataTest, CriteriaParseTheirListsOnDemand) {
    mTables.AddRows("quest_criteria",
                    {"ID='1' CollectItemList='3001;3002,5' PassChapterScene='12,1;11,1;12,2' Panel='Bag,3' "
                     "FlowNpcBornPos='4:1,2,3;bad' DestroyNpcEffectID='7;8;'",
                     "ID='2' CollectItemList='3001;3002' Radius='3.7'"});
    QuestCriteriaData().Init();
    // The count follows the comma after the item id. With no count in the whole list, as for
    // criterion 2, the answer is 0.
    EXPECT_EQ(QuestCriteriaData::GetCollectItemCount(1, 3002), 5);
    EXPECT_EQ(QuestCriteriaData::GetGriteriaCollectItem(2), 0);
    EXPECT_EQ(QuestCriteriaData::GetQuestCriteriaItem(2)->Radius, 3);
    // Each chapter appears once, in the order of first mention: 12, 11, then 12 again gives 12,
    // 11.
    EXPECT_THAT(*QuestCriteriaData::GetNeedPassChapterScene(1), ElementsAre(12, 11));
    EXPECT_FALSE(QuestCriteriaData::GetNeedPassChapterScene(2));
    const QuestCriteriaItem& criterion = *QuestCriteriaData::GetQuestCriteriaItem(1);
    // The sub tab is missing from the cell and falls back to 1.
    EXPECT_EQ(std::tuple(criterion.panel(), criterion.panelTab(), criterion.panelSubTab()), std::tuple("Bag", 3, 1));
    // The unreadable piece after the semicolon is skipped, so the good position is also the last.
    EXPECT_EQ(criterion.FlowNpcBornPos().Last().pos, Vector3(1, 2, 3));
    // The closing semicolon adds no third id.
    EXPECT_THAT(criterion.DestroyNpcEffectID(), ElementsAre(7, 8));
}

TEST_F(QuestDataTest, OneLoopGroupOfEachFreeActivityKeepsItsFlag) {
    mTables.AddRows("quest_group",
                    {"ID='1' NinjaId='1'", "ID='2' NinjaId='1'", "ID='3' NinjaId='3'", "ID='4' NinjaId='4'"});
    LoopQuestData().Init();
    for (const int group : {1, 2, 3, 4, 99}) AddRow("LoopQuestCanAcceptRecord", "ll", {group});
    // The last number is the quest the group is running. Together with the next line it makes
    // group 3 count as accepted.
    AddRow("LoopQuestRecord", "liiiiili", {3, 1, 1, 1, 1, 1, 30});
    Accept(30, QuestDataItem::kDoing);
    AddRow("ninja_delega_activity_rec", "iiibiisi", {4, 0, 0, 1});

    EXPECT_TRUE(LoopQuestData::IsAcceptedLoopQuest(3));
    RowList<LoopQuestDataItem> flagged;
    LoopQuestData::CanAcceptLoopQuest(flagged);
    // Group 1 alone is left: 2 shares its NinjaId, 3 is accepted, 4 has its activity in the
    // delegation record, and 99 has no table row.
    ASSERT_EQ(flagged.Count(), 1);
    EXPECT_EQ(flagged[0]->loopQuestId, 1);
}

}  // namespace
}  // namespace kage
