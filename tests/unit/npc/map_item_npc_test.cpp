#include <gmock/gmock.h>

#include "config/activity/treasure_data.h"
#include "support/game/app_test.h"
#include "unit/base/unit_fixture.h"
#include "unit/npc/map_item_npc_object.h"
#include "unit/player/player_behaviour_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using State = MapItemNpcObject::SearchState;

class TreasureDog : public AppTest {
protected:
    TreasureDog() {
        mRole->SetTransform(mRole->Object()->Transform());
        mUnits->mRoleObject = mRole;
        mRow->ID = 1;
        mRow->MoveSpeed1 = 3;
        mRow->RoleDistance1 = 8;
        mRow->RoleDistance2 = 5;
        mRow->WaitPlayerTime = 1;
        TreasureData::mTreasureDogStateDataList.Set(1, mRow);
        mBand->ID = 1;
        mBand->DistanceMax = 1000;
        mBand->Action = {1};
        mBand->Text = {20};
        mBand->IsOnce = 2;
        TreasureData::mTreasureDogActionDataList.Set(1, mBand);
        mDog->SetTransform(mDog->Object()->Transform());
    }
    ~TreasureDog() override {
        TreasureData::mTreasureDogStateDataList.Clear();
        TreasureData::mTreasureDogActionDataList.Clear();
        PlayerBehaviourManager::Instance()->Reset();
    }

    Ref<UnitObjectManager> mUnits = Spawn<UnitObjectManager>("Units");
    Ref<RoleObject> mRole = Spawn<RoleObject>("Role");
    Ref<MapItemNpcObject> mDog = Spawn<MapItemNpcObject>("Dog");
    Shared<TreasureDogStateData> mRow = MakeShared<TreasureDogStateData>();
    Shared<TreasureDogActionData> mBand = MakeShared<TreasureDogActionData>();
};

TEST_F(TreasureDog, ABandOfTwoGivesTwoSearchActionsAndArrivalNeedsToBeWithinAMetre) {
    mDog->StartTraceTreasure({20, 0, 0});
    EXPECT_EQ(PlayerBehaviourManager::Instance()->GetAction(), ActionBehaviour::LOOK_FOR_MAP_ITEM);
    mDog->Tick(0.1f);
    EXPECT_EQ(mDog->State(), State::InTrace);
    EXPECT_EQ(mDog->mSearchActionCount, 2);
    int searches = 0;
    for (int i = 0; i < 10; ++i) {
        mDog->mSearchActionTime = -1;
        mDog->SetState(State::InTrace);
        mDog->Tick(0.01f);
        searches += mDog->State() == State::InSearchStay ? 1 : 0;
    }
    EXPECT_EQ(searches, 2);

    mDog->SetPosition({19, 5, 0});
    mDog->OnPathEndListener();
    EXPECT_NE(mDog->State(), State::TraceOver) << "exactly a metre away is not there yet";
    mDog->SetPosition({19.5f, 5, 0});
    mDog->OnPathEndListener();
    EXPECT_EQ(mDog->State(), State::TraceOver);
    EXPECT_TRUE(mDog->mIsOver);
}

TEST_F(TreasureDog, WithoutItsStateRowNoTraceStarts) {
    TreasureData::mTreasureDogStateDataList.Clear();
    mDog->StartTraceTreasure({20, 0, 0});
    EXPECT_FALSE(mDog->mStateData);
}

TEST_F(TreasureDog, ASecondTraceReplacesTheFirstSoTheHandlersRunOnceAFrame) {
    mDog->StartTraceTreasure({20, 0, 0});
    mDog->StartTraceTreasure({20, 0, 0});
    mRole->SetPosition({0, 0, 30});
    mRow->WaitPlayerTime = 100;
    Step(13, 0.1);
    ASSERT_EQ(mDog->State(), State::InWaitPlayer);
    const float waited = mDog->mWaitTime;
    Step(4, 0.1);
    EXPECT_NEAR(mDog->mWaitTime - waited, 0.4f, 1e-3f);
}

}  // namespace
}  // namespace kage
