// The guild building list, the hostile and to-kill guild lists, the delegation activities and the social-action
// requests.
#include "config/activity/ninja_delega_data_provider.h"
#include "social/guild_data_provider.h"
#include "social/guild_hostile_data_manager.h"
#include "social/social_action_data_provider.h"
#include "social/social_fixture.h"
#include "ui/hud/hud.h"
#include "ui/hud/hud_manager.h"

namespace kage {
namespace {

using testing::ElementsAre;
using Guilds = GuildHostileDataManager;

// The guild lists are static and outlive a test, while rows and units come from the fixture. That
// is why only the lists need clearing here.
class GuildAndActivity : public SocialTest {
protected:
    ~GuildAndActivity() override { Guilds::ClearData(); }

    // Only the id, the state and the next time vary. The fixed 3 is what the activity test reads
    // back as requireCount.
    void AddActivity(int id, int state, std::string nextTime) {
        AddRow("ninja_delega_activity_rec", {I(id), I(1), I(3), B(state), I(20), I(30), S(std::move(nextTime)), I(0)});
    }
};

// The hostile and the to-kill list are independent: a new text replaces its own list and leaves
// the other as it was.
TEST_F(GuildAndActivity, EachAnnouncementReplacesItsListWhole) {
    Guilds::UpdateHostileData("11,22");
    EXPECT_TRUE(Guilds::CheckHostileStateByGuid(22));
    EXPECT_FALSE(Guilds::CheckToKillStateByGuid(22));
    // Repeated and negative numbers are kept as sent, in their order.
    Guilds::UpdateToKillData("22,22,-5");
    EXPECT_THAT(Guilds::mToKillData, ElementsAre(22, 22, -5));
    Guilds::UpdateHostileData("33");
    EXPECT_THAT(Guilds::mHostileData, ElementsAre(33));
    // An empty text is a valid announcement that empties the list. The to-kill list still holds
    // its three entries afterwards.
    Guilds::UpdateHostileData("");
    EXPECT_TRUE(Guilds::mHostileData.IsEmpty());
    EXPECT_THAT(Guilds::mToKillData, ElementsAre(22, 22, -5));
    Guilds::ClearData();
    EXPECT_TRUE(Guilds::mToKillData.IsEmpty());
}

// A name plate that counts how often it is told to rebuild its information.
class CountedPlate : public HUD {
public:
    // Counts without calling the base, so the plate needs none of the parts that a real rebuild
    // would touch.
    void UpdateInfomation() override { ++refreshes; }
    int refreshes = 0;
};

TEST_F(GuildAndActivity, EveryAnnouncementRebuildsTheNamePlatesButClearingDoesNot) {
    const Ref<HUDManager> huds = Spawn<HUDManager>();
    const Ref<CountedPlate> plate = Spawn<CountedPlate>("Plate");
    // The announcements reach plates through the manager, so the plate has to be added before the
    // first of them.
    huds->AddHud(plate);
    Guilds::UpdateHostileData("11");
    Guilds::UpdateHostileData("");
    // This text names no guild, yet it counts like the other two: the plates are rebuilt for the
    // announcement itself, not for a change in the list. Hence three refreshes.
    Guilds::UpdateToKillData(",");
    EXPECT_EQ(plate->refreshes, 3);
    Guilds::ClearData();
    EXPECT_EQ(plate->refreshes, 3);
}

// A stray comma or a piece that is no number would otherwise name guild 0, which every guild-less player has.
TEST_F(GuildAndActivity, PiecesThatAreNoGuidNameNoGuild) {
    // Bad pieces are dropped one by one and their neighbours kept: ",11,,x,12" gives 11 and 12.
    // The largest int64_t is still read, a number beyond it is dropped and not clamped, and a 0
    // that is written out is accepted.
    const struct {
        const char* text;
        List<int64_t> guids;
    } cases[] = {{"11,", {11}},
                 {",11,,x,12", {11, 12}},
                 {"9223372036854775807", {9223372036854775807}},
                 {"99999999999999999999", {}},
                 {"0", {0}}};
    for (const auto& c : cases) {
        Guilds::UpdateHostileData(c.text);
        EXPECT_EQ(Guilds::mHostileData, c.guids) << c.text;
    }
    // The empty piece after the comma must not be read as 0, or the check for guild 0 would
    // succeed.
    Guilds::UpdateHostileData("11,");
    EXPECT_FALSE(Guilds::CheckHostileStateByGuid(0));
}

TEST_F(GuildAndActivity, GuildBuildingsAreListedInRowOrder) {
    EXPECT_TRUE(GuildDataProvider::GetGuildBuildDataList().IsEmpty());
    // The columns are type, level, build and finish time, the last one 64 bits wide.
    AddRow("GuildBuild", {I(2), I(3), I(1), L(5000)});
    AddRow("GuildBuild", {I(5), I(1), I(0), L(0)});
    const List<Shared<GuildBuildDataInfo>> buildings = GuildDataProvider::GetGuildBuildDataList();
    ASSERT_EQ(buildings.Count(), 2);
    EXPECT_EQ(std::tie(buildings[0]->type, buildings[0]->level, buildings[0]->build, buildings[0]->finish_time),
              std::tuple(2, 3, 1, 5000));
    EXPECT_EQ(std::tie(buildings[1]->type, buildings[1]->level), std::tuple(5, 1));
    // The rows are still wanted but there is no role to read them from; the answer is an empty
    // list.
    mUnits->mRoleObject = nullptr;
    EXPECT_TRUE(GuildDataProvider::GetGuildBuildDataList().IsEmpty());
}

// State 2 is closed whatever the next time says. States 0 and 1 are open as long as the next time
// is empty, so 3 is shut by "tomorrow" while 4 and 5 are open. Id 6 has no row and counts as shut.
TEST_F(GuildAndActivity, AnActivityIsOpenWhenNotClosedAndNotWaitingForItsNextTime) {
    AddActivity(1, 2, "");
    AddActivity(2, 2, "tomorrow");
    AddActivity(3, 0, "tomorrow");
    AddActivity(4, 0, "");
    AddActivity(5, 1, "");
    const struct {
        int id;
        bool open;
    } cases[] = {{1, false}, {2, false}, {3, false}, {4, true}, {5, true}, {6, false}};
    for (const auto& c : cases) EXPECT_EQ(NinjaDelegaDataProvider::IsActivityTime(c.id), c.open) << c.id;

    EXPECT_FALSE(NinjaDelegaDataProvider::GetOneActivityData(6));
    const Shared<NinjaDelegaDataItem> first = NinjaDelegaDataProvider::GetOneActivityData(3);
    const Shared<NinjaDelegaDataItem> second = NinjaDelegaDataProvider::GetOneActivityData(3);
    ASSERT_TRUE(first && second);
    // Two calls give two objects with equal fields, so a caller that changes its item does not
    // change another's. The fields are compared one by one because the pointers differ.
    EXPECT_NE(first, second);
    EXPECT_EQ(std::tie(first->activityId, first->complateCount, first->requireCount, first->state, first->activityValue,
                       first->levelLimit, first->nextTime, first->nextWeek),
              std::tie(second->activityId, second->complateCount, second->requireCount, second->state,
                       second->activityValue, second->levelLimit, second->nextTime, second->nextWeek));
    EXPECT_EQ(std::tie(first->requireCount, first->state, first->nextTime), std::tuple(3, 0, "tomorrow"));

    // Activity 4 was open a moment ago; without a role it has neither data nor an open time.
    mUnits->mRoleObject = nullptr;
    EXPECT_FALSE(NinjaDelegaDataProvider::GetOneActivityData(4));
    EXPECT_FALSE(NinjaDelegaDataProvider::IsActivityTime(4));
}

TEST_F(GuildAndActivity, SocialActionsArePlayedAndBrokenOff) {
    SocialActionDataProvider::SendPlayAction(4);
    SocialActionDataProvider::SendBreakAction(4);
    SocialActionDataProvider::SendPlayAction(0);
    // After the message number 553 comes 0 to play or 1 to break off, then the action's id. Id 0
    // is sent like the others and not filtered out.
    EXPECT_THAT(mSender->TakeCustoms(), ElementsAre("553 0 4", "553 1 4", "553 0 0"));
}

}  // namespace
}  // namespace kage
