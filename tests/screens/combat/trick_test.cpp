#include "combat_screen_fixture.h"
#include "common/client_event_define.h"
#include "support/game/recording_sender.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Trick : public CombatScreenTest {
protected:
    Trick() {
        mRole->Job = 1;
        Prop("SkillGenre", 1);
        Open();
    }
    ~Trick() override { SkillInfoData::mSkillTrickInfoDataList.Clear(); }

    // Tricks 1 to 4 of genre 1, each from the level given; 0 leaves the trick without a row.
    static void TrickLevels(std::initializer_list<int> levels) {
        SkillInfoData::mSkillTrickInfoDataList.Clear();
        int trick = 0;
        for (const int level : levels) {
            ++trick;
            if (level == 0) continue;
            const Shared<SkillTrickInfo> row = MakeShared<SkillTrickInfo>();
            row->Job = 1;
            row->GenreIndex = 1;
            row->Trick = trick;
            row->Level = level;
            SkillInfoData::mSkillTrickInfoDataList.Add(row);
        }
    }

    // The tricks of those levels, the player's current trick, and from here on a record of what a touch sends and of
    // the tips it shows.
    void BeforeATouch(std::initializer_list<int> levels, int current) {
        TrickLevels(levels);
        Prop("Tricks", current);
        mSender = RecordingSender::Install();
        mTips = RecordEvents(ClientEventDefine::TipsPanel_ShowTip);
    }

    Shared<RecordingSender> mSender;
    Shared<List<Any>> mTips;
};

TEST_F(Trick, TheNextTrickIsTheFirstOneTheLevelAllowsComingRoundToTheCurrent) {
    struct Case {
        std::initializer_list<int> levels;
        int current;
        int next;
    };
    // The player is level 10.
    for (const Case& each : {Case{{1, 1, 1, 1}, 4, 1}, Case{{1, 20, 1, 1}, 1, 3}, Case{{1, 20, 30, 40}, 1, 1},
                             Case{{1, 0, 1, 1}, 1, 3}, Case{{0, 0, 0, 0}, 2, 2},
                             // Before the server sets the trick the search still ends.
                             Case{{0, 0, 0, 0}, 0, 0}, Case{{20, 1, 1, 1}, 0, 2}, Case{{1, 1, 1, 1}, 9, 1}}) {
        TrickLevels(each.levels);
        Prop("Tricks", each.current);
        EXPECT_EQ(mPanel->GetNextTrick(1, each.current), each.next) << each.current;
    }
}

TEST_F(Trick, ATouchAsksForTheNextTrickAtMostTwiceASecondAndNeverInCombat) {
    BeforeATouch({1, 1, 1, 1}, 4);
    mPanel->OnClickTrick(nullptr);
    Step(1, 0.3);
    mPanel->OnClickTrick(nullptr);
    EXPECT_THAT(mSender->TakeCustoms(), ElementsAre("514 7 1 1"));

    Step(1, 0.6);
    Prop("LogicState", 1);
    mPanel->OnClickTrick(nullptr);
    EXPECT_THAT(mSender->TakeCustoms(), IsEmpty());
    EXPECT_EQ(mTips->Count(), 1);
    // The refused touch still counts as the last one.
    Prop("LogicState", 0);
    Step(1, 0.3);
    mPanel->OnClickTrick(nullptr);
    EXPECT_THAT(mSender->TakeCustoms(), IsEmpty());
}

TEST_F(Trick, ATouchWithNoOtherTrickOpenSaysSoAndAsksForNothing) {
    BeforeATouch({1, 20, 30, 40}, 1);
    mPanel->OnClickTrick(nullptr);
    EXPECT_THAT(mSender->TakeCustoms(), IsEmpty());
    ASSERT_EQ(mTips->Count(), 1);
    EXPECT_EQ((*mTips)[0].TryAs<std::string>(), "sys_skill_no_other_trick");
}

}  // namespace
}  // namespace kage
