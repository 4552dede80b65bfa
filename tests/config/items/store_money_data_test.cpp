/*
 * Feeds short XML texts to the static parsers of StoreMoneyData and checks what its lookups then
 * return. Some parsers also take two times in seconds, from which they work out dates in
 * milliseconds. Parsed rows stay in static members, so within a test a later parse, a row changed
 * in place or a new role level alters what the next lookup gives.
 */
#include "config/items/store_money_data.h"

#include "base/numbers.h"
#include "engine/core/scene_object.h"
#include "net/model/game_scene_obj.h"
#include "net/session/time_sync_manager.h"
#include "support/game/table_fixture.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class Store : public TableTest {
protected:
    // 2024-01-01 00:00 on the server's clock, eight hours east of UTC.
    static constexpr int64_t kMidnight = 1704038400;
    static constexpr int64_t kAfternoon = kMidnight + 15 * 3600;

    Ref<TimeSyncManager> mClock = Spawn<TimeSyncManager>();
};

TEST_F(Store, MainFramesOfOneTypeJoinTheFirst) {
    StoreMoneyData::AddStorePayTypeData(R"(<ShopFrame>
        <MainFrame MainType="1" ID="7"><SubFrame SubType="1"><SortFrame SortType="-1"/></SubFrame></MainFrame>
        <MainFrame MainType="1" ID="8"><SubFrame SubType="2"><SortFrame SortType="0"/></SubFrame></MainFrame>
        </ShopFrame>)");
    const RowList<SubMenu> menus = *StoreMoneyData::GetSubList(1);
    // No list comes back for the SortFrame with SortType -1, nor for a menu asked for a SubType it
    // does not have.
    EXPECT_FALSE(StoreMoneyData::GetRdList(menus[0], 1));
    EXPECT_FALSE(StoreMoneyData::GetRdList(menus[1], 1));
    EXPECT_EQ(StoreMoneyData::GetRdList(menus[1], 2)->Last()->ID, 7);

    // Empty text throws, and the menus of the earlier parse are gone by then, so a caller that
    // catches the error has no old list to fall back on.
    EXPECT_THROW(StoreMoneyData::AddStorePayTypeData(""), FormatError);
    EXPECT_FALSE(StoreMoneyData::GetSubList(1));
}

TEST_F(Store, ActivitiesCountDaysFromMidnightAndSkipComments) {
    StoreMoneyData::ParsePayAwardStrXML(R"(<Object>
        <Property ID="1" TimerType="1" UITitle="0#Welcome#x" UIDesc="plain"><!-- note --><a Index="1"/><b Index="2"/></Property>
        <Property ID="2" TimerType="2" StartDate="1"/></Object>)",
                                        kAfternoon, kAfternoon + 86400);
    // With TimerType 1 the first time counts, taken back to midnight. With no EndDate the activity
    // lasts to the last second of that day, 86399 seconds on.
    const auto first = StoreMoneyData::mPayAwardDic.At(1);
    EXPECT_EQ(first->StartDate, kMidnight * 1000);
    EXPECT_EQ(first->EndDate, (kMidnight + 86399) * 1000);
    // Only the piece between the # marks is kept; a text without them gives nothing.
    EXPECT_EQ(first->UITitle, "Welcome");
    EXPECT_FALSE(first->UIDesc);
    EXPECT_THAT(first->mPayAwardItemList, SizeIs(2));
    // TimerType 2 counts from the second time: its midnight is kMidnight + 86400, and StartDate 1
    // adds another day.
    EXPECT_EQ(StoreMoneyData::mPayAwardDic.At(2)->StartDate, (kMidnight + 2 * 86400) * 1000);
}

TEST_F(Store, OnlyLiveActivitiesAreOffered) {
    mClock->CorrectLocalTime(100, 100'000, 0);
    StoreMoneyData::ParsePayAwardStrXML(R"(<Object>
        <Property ID="1" State="1" ActivityType="1" StartDate="100000" EndDate="200000" OpenLevel="5"/>
        <Property ID="2" State="1" ActivityType="2" EndDate="100000"/>
        <Property ID="3" State="2" ActivityType="3" EndDate="200000"/>
        <Property ID="4" State="1" ActivityType="24" EndDate="200000"/></Object>)",
                                        0, 0);
    EXPECT_FALSE(StoreMoneyData::PayAwardIsCanOpen());

    const Ref<RoleObject> role = Spawn<RoleObject>();
    Spawn<UnitObjectManager>()->mRoleObject = role;
    EXPECT_TRUE(StoreMoneyData::PayAwardIsCanOpen());
    // Row 1 still needs level 5. Rows 2, 3 and 4 stay out even at that level, for their end time,
    // State and ActivityType.
    EXPECT_THAT(StoreMoneyData::GetPayAwardMainBtnDataList(), SizeIs(0));
    role->Level = 5;
    EXPECT_THAT(StoreMoneyData::GetPayAwardMainBtnDataList(), ElementsAre(StoreMoneyData::GetPicturePuzzle(1)));
}

TEST_F(Store, TheRoundTableSortsItsAwardsAndPricesADraw) {
    StoreMoneyData::ParseRoundTableXML(R"(<Object><Property TimerType="1">
        <DrawCount><data Type="1" Value="10" Count="3"/></DrawCount>
        <Award><data Count="5" ItemArray="1001,2;1002,1,3;;1003,4,0,9"/><data Count="3"/><data Count="1" ItemArray="1"/></Award>
        </Property></Object>)",
                                       kAfternoon, 0);
    // Empty text is ignored here and keeps the table just parsed.
    StoreMoneyData::ParseRoundTableXML("", 0, 0);
    const auto table = StoreMoneyData::mRoundTableData;
    EXPECT_EQ(table->EndDate, kMidnight * 1000);
    ASSERT_THAT(*table->awardItems, SizeIs(2));
    // Only the row with Count 5 lists more than one item, so two items in the last award show that
    // sorting moved the first row to the end.
    EXPECT_THAT(table->awardItems->Last()->items, SizeIs(2));
    // A price of 10 for 3 draws is rounded up from 3.33 to 4.
    EXPECT_EQ(StoreMoneyData::GetTablePlayOneCost(), 4);
    // The row is shared with the static table, so this edit reaches the next lookup. A count of
    // zero must give a price of 0, not a division by zero.
    table->drawCounts->At(1)->Count = 0;
    EXPECT_EQ(StoreMoneyData::GetTablePlayOneCost(), 0);

    StoreMoneyData::ParseRoundTableXML("<Object", 0, 0);
    EXPECT_FALSE(StoreMoneyData::HasConsume());
}

}  // namespace
}  // namespace kage
