// The tower's floors, their helps and the helps of its question rounds: the guide paths, first and last rows, and
// when each table loads itself.
#include "config/activity/tower_data.h"
#include "support/game/table_fixture.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// The rows and the marks of being loaded are static, and are put back.
class TowerTables : public TableTest {
protected:
    ~TowerTables() override {
        TowerData().Clear();
        TowerHelpData().Clear();
        TowerQuestionHelpData::mConfigDic.Clear();
        TowerData::mInited = TowerHelpData::mInited = TowerQuestionHelpData::mHasLoaded = false;
    }
};

TEST_F(TowerTables, FloorsLoadAtTheFirstQueryAndTheFirstOfAnActivityWins) {
    mTables.AddRows("tower_scene", {"ID='1' ActID='7' SceneID='30' AutoPath='1,2,3;4,5,6;'", "ID='2' ActID='7'",
                                    "ID='3' SceneID='30'"});
    EXPECT_EQ(TowerData::GetItemByActID(7)->ID, 1);
    EXPECT_EQ(TowerData::GetItemBySceneID(30)->ID, 1);
    EXPECT_THAT(TowerData::GetItemByID(1)->Path, ElementsAre(Vector3(1, 2, 3), Vector3(4, 5, 6), Vector3()));
    EXPECT_THAT(TowerData::GetItemByID(2)->Path, ElementsAre(Vector3())) << "no path is one point at the origin";
    EXPECT_THAT(mTables.Requests(), SizeIs(1));

    // Cleared, the table answers from nothing until the next stage loads it.
    TowerData().Clear();
    EXPECT_FALSE(TowerData::GetItemByID(1));
    EXPECT_THAT(mTables.Requests(), SizeIs(1));
    TowerData().Init();
    EXPECT_TRUE(TowerData::GetItemByID(1));
}

TEST_F(TowerTables, HelpsTakeTheLastRowOfAFloorAndTheFirstOfAnNpc) {
    EXPECT_FALSE(TowerHelpData::GetItemByID(1));
    EXPECT_FALSE(TowerHelpData::GetItemByID(1));
    EXPECT_THAT(mTables.Requests(), SizeIs(2)) << "a missing file is asked for again at each query";

    mTables.AddRows("tower_help",
                    {"ID='1' Floor='4' HelpEffect='9' HelpNpcPic='a' HelpNpcDes='first'",
                     "ID='2' Floor='4' HelpEffect='8'", "ID='3' Floor='5' HelpEffect='9' HelpNpcPic='b'"});
    EXPECT_EQ(TowerHelpData::GetItemByID(4)->ID, 2);
    EXPECT_EQ(TowerHelpData::GetNpcPic(9), "b") << "floor 4 now holds the row of NPC 8";
    EXPECT_EQ(TowerHelpData::GetNpcPic(8), "");
    EXPECT_EQ(TowerHelpData::GetNpcPic(7), std::nullopt);
    EXPECT_EQ(TowerHelpData::GetNpcDes(7), "");
}

TEST_F(TowerTables, QuestionHelpsLoadOnceAndOnlyWhenAsked) {
    mTables.AddRows("tower_question_dynamic", {"ID='1' A='2'"});
    EXPECT_FALSE(TowerQuestionHelpData::GetItemByID(1));
    EXPECT_THAT(mTables.Requests(), SizeIs(0));

    TowerQuestionHelpData::Init();
    EXPECT_TRUE(TowerQuestionHelpData::HasLoaded());
    EXPECT_EQ(TowerQuestionHelpData::GetItemByID(1)->A, 2);
    TowerQuestionHelpData::Init();
    EXPECT_THAT(mTables.Requests(), SizeIs(1));

    // Read again once a script says it is not loaded, it adds to what is there.
    TowerQuestionHelpData::mHasLoaded = false;
    mTables.AddRows("tower_question_dynamic", {"ID='2'"});
    TowerQuestionHelpData::Init();
    EXPECT_THAT(TowerQuestionHelpData::mConfigDic.Keys(), ElementsAre(1, 2));
}

}  // namespace
}  // namespace kage
