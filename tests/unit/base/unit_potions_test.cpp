/*
 * Tests when the local player drinks a red potion by itself, and what a change of MP tells the
 * party. A potion item, a bag slot and a cooldown record feed SetAutoRedDrug, and RecordingSender
 * keeps the messages that would go to the server. Drinking depends on the health ratio, the
 * player's setting, the record, the server kind, the job and a wait timer. TakeCustoms empties the
 * recorder, so each check sees only what was sent since the last one.
 */
#include <gmock/gmock.h>

#include "config/items/item_data.h"
#include "net/model/game_record.h"
#include "net/model/game_view.h"
#include "net/session/net_manager.h"
#include "net/session/time_sync_manager.h"
#include "support/game/app_test.h"
#include "support/game/recording_sender.h"
#include "ui/view/view_port_manager.h"
#include "unit/base/unit_fixture.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int64_t kRedPotion = 30310001;
constexpr int64_t kCoolDownType = 7;

class UnitPotions : public AppTest {
protected:
    UnitPotions() {
        const Shared<ItemDataItem> potion = MakeShared<ItemDataItem>();
        potion->ID = kRedPotion;
        potion->CoolDownType = kCoolDownType;
        potion->CoolDownTime = 5000;
        ItemData::mItemDic.Set(kRedPotion, potion);
        mRole->SetTransform(mRole->Object()->Transform());
        mRole->DataObject = mData;
        // Health starts full, above the 0.6 threshold set below, so nothing is drunk until a test
        // lowers it through Ratio.
        SetInt(*mData, "HpRatio", 100);
        mPrefs->SetRedMed(1);
        mPrefs->SetRedMedUseValue(0.6f);
        constexpr int64_t kSomeNoon = 1704628800;
        // The same moment is passed in seconds and again in milliseconds; CoolDownEnded later
        // counts back from this clock.
        mClock->CorrectLocalTime(kSomeNoon, kSomeNoon * 1000, 0);
    }
    // The item dictionary is static and outlives the fixture, so the potion would otherwise stay
    // behind for later tests.
    ~UnitPotions() override { ItemData::mItemDic.Clear(); }

    void PutPotionInBag() {
        const Shared<GameView> bag = MakeShared<GameView>();
        mViews->GetViewPortData("2")->mPackView = bag;
        const Shared<GameViewObj> stack = bag->AddViewObj("4");
        stack->UpdateProperty("ConfigID", Var(VarType::Int64, kRedPotion));
        stack->UpdateProperty("UniqueID", Var(VarType::String, std::string("u-1")));
        stack->UpdateProperty("Amount", Var(VarType::Int, 3));
        // The slot is announced last, once its stack has its id, unique id and amount.
        mViews->GetViewPortData("2")->on_view_add("2", "4");
    }

    // A cooldown row of the potion's type that ended `agoMs` milliseconds before now and began long before.
    void CoolDownEnded(int64_t agoMs) {
        const Shared<GameRecord> record = MakeShared<GameRecord>(3);
        // The three columns hold the cooldown type, its begin and its end, the times in
        // milliseconds. Their types are declared before the row is inserted and filled.
        for (int col = 0; col < 3; ++col) record->SetColType(col, VarType::Int64);
        record->InsertRow(0);
        const int64_t now = mClock->GetNowUTCMTime();
        record->SetValue(0, 0, Var(VarType::Int64, kCoolDownType));
        record->SetValue(0, 1, Var(VarType::Int64, now - 60000));
        record->SetValue(0, 2, Var(VarType::Int64, now - agoMs));
        mData->AddRecord2Set("cool_down_rec", record);
    }

    void Ratio(int value) {
        SetInt(*mData, "HpRatio", value);
        mRole->SetAutoRedDrug();
    }

    Shared<RecordingSender> mSender = RecordingSender::Install();
    Ref<NetManager> mNet = mLaunch->AddComponent<NetManager>();
    Ref<TimeSyncManager> mClock = mLaunch->AddComponent<TimeSyncManager>();
    Ref<ViewPortManager> mViews = Spawn<ViewPortManager>("Views");
    Shared<GameSceneObj> mData = ServerObject();
    Ref<RoleObject> mRole = Spawn<RoleObject>("Role");
};

TEST_F(UnitPotions, DrinksBelowTheThresholdOnceTheCooldownHasPassed) {
    PutPotionInBag();
    // Discards whatever filling the bag may have sent, so the checks below see only the drinking.
    mSender->TakeCustoms();
    // The threshold itself does not count as low: 60 equals 0.6 and sends nothing, while 59 is
    // below it and drinks.
    Ratio(60);
    EXPECT_THAT(mSender->TakeCustoms(), IsEmpty());
    Ratio(59);
    EXPECT_THAT(mSender->TakeCustoms(), ElementsAre("516 0 2 30310001L 'u-1' 1"));
    EXPECT_FALSE(mRole->waitRedCDCallback);
    // After a drink waitRedCDCallback stays false until its timer fires; 2.1 seconds and one timer
    // update turn it true again.
    StepSeconds(2.1);
    mTimers->OnUpdate();
    EXPECT_TRUE(mRole->waitRedCDCallback);

    // An end 800 ms ago is still too recent, while 1051 ms is accepted, so the wait runs on for
    // about a second past the recorded end. The refused try does not hold up the next one,
    // although no time is stepped between them.
    CoolDownEnded(800);
    Ratio(30);
    EXPECT_THAT(mSender->TakeCustoms(), IsEmpty());
    CoolDownEnded(1001 + 50);
    Ratio(30);
    EXPECT_THAT(mSender->TakeCustoms(), ElementsAre("516 0 2 30310001L 'u-1' 1"));
}

TEST_F(UnitPotions, NeverDrinksWhenDeadOffOrOnAFightServerOrForALateJob) {
    PutPotionInBag();
    mSender->TakeCustoms();
    // A ratio of 0 is below the threshold but means dead. The settings that follow are put back
    // before the next one is tried, so each call has one cause to stay silent.
    Ratio(0);
    mPrefs->SetRedMed(0);
    Ratio(10);
    mPrefs->SetRedMed(1);
    mNet->mbFightServer = true;
    Ratio(10);
    mNet->mbFightServer = false;
    mRole->Job = 9;
    Ratio(10);
    EXPECT_THAT(mSender->TakeCustoms(), IsEmpty());
    // A player that is not the local one never drinks.
    const Ref<PlayerObject> other = Spawn<PlayerObject>("Other");
    // The other player shares the local player's server object, and so its low ratio of 10.
    other->DataObject = mData;
    other->SetAutoRedDrug();
    EXPECT_THAT(mSender->TakeCustoms(), IsEmpty());
}

TEST_F(UnitPotions, AnEmptyBagSendsNothingButStillWaits) {
    Ratio(10);
    EXPECT_THAT(mSender->TakeCustoms(), IsEmpty());
    // The wait starts even though no potion was found, so the bag is not searched again at once.
    EXPECT_TRUE(mTimers->HasTimer("waitRedCDCallback"));
}

TEST_F(UnitPotions, MpTellsThePartyOnlyWhileTheLocalPlayerIsInATeam) {
    const auto info = RecordEvents(ClientEventDefine::MainPanel_OhterPlayerInfoMsg);
    const auto mp = RecordEvents(ClientEventDefine::UpdatePlayerMP);
    const Ref<UnitObjectManager> units = Spawn<UnitObjectManager>("Units");
    units->mRoleObject = mRole;
    const Ref<PlayerObject> other = Spawn<PlayerObject>("Other");
    other->DataObject = ServerObject();
    SetInt64(*other->DataObject, "RGuid", 99);
    // The general info event goes out on both calls. The MP event needs the local player's TeamID,
    // so it is missing here and appears once that is 3, carrying the other player's RGuid.
    other->OnPlayerMPChanged(nullptr);
    EXPECT_EQ(info->Count(), 1);
    EXPECT_TRUE(mp->IsEmpty());
    SetInt(*mData, "TeamID", 3);
    other->OnPlayerMPChanged(nullptr);
    EXPECT_EQ(info->Count(), 2);
    ASSERT_EQ(mp->Count(), 1);
    EXPECT_EQ((*mp)[0].As<int64_t>(), 99);
}

}  // namespace
}  // namespace kage
