#include <gmock/gmock.h>

#include "config/activity/treasure_data.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "support/engine/flat_nav_mesh.h"
#include "support/game/app_test.h"
#include "unit/anim/animator_component.h"
#include "unit/base/unit_fixture.h"
#include "unit/move/move_component.h"
#include "unit/move/nav_mesh_data_manager.h"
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

// A dog that walks: a mover and an animator, on a navigation mesh 40 m square about the origin, with the player beside
// it and the treasure 15 m off.
class WalkingDog : public TreasureDog {
protected:
    WalkingDog() {
        SpawnFlatNavMesh(40);
        mNav->SetApplyGravity(true);
        mRow->SearchSlowWaitTime = 0.3f;
        mRow->SearchSlowTime = 1.5f;
        mRole->SetPosition({1, 0, 0});
        mDog->AnimatorComponent = mDog->Object()->AddComponent<AnimatorComponent>();
        mDog->MoveComponent = mDog->Object()->AddComponent<MoveComponent>();
        mDog->MoveComponent->UnitObject = mDog;
        mDog->MoveComponent->Initialize();
        mDog->mStateData = mRow;
        mDog->mTreasureTarget = {15, 0, 0};
    }

    // Frames of the mover, enough for a fifth frame to start what is asked for, and how far the dog went.
    float Frames(int frames = 10) {
        const Vector3 from = mDog->Position();
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            mDog->MoveComponent->UpdateMove();
        }
        return Vector3::Distance(from, mDog->Position());
    }

    Ref<NavMeshDataManager> mNav = mLaunch->AddComponent<NavMeshDataManager>();
};

TEST_F(WalkingDog, AWalkAskedForBeforeTheDogStandsIsDroppedAsItStands) {
    // A slow client reaches its next fifth frame only after the trace has already turned to waiting or sniffing.
    for (const State stand : {State::InWaitPlayer, State::InSearchStay, State::InSearchSlow}) {
        mDog->SetState(State::InTrace);
        ASSERT_TRUE(mDog->MoveComponent->mFindingPathMoveData);
        mDog->SetState(stand);
        EXPECT_LT(Frames(), 0.01f) << static_cast<int>(stand);
        EXPECT_FALSE(mDog->IsFindingPath()) << static_cast<int>(stand);
    }
    mDog->SetState(State::InTrace);
    EXPECT_GT(Frames(), 0.5f) << "on its trace the dog walks";
    EXPECT_TRUE(mDog->IsFindingPath());

    // The slow search's own walk, still waiting for its fifth frame when the search's time is up, is dropped too, or
    // the dog would crawl on to the treasure at the search's pace.
    mDog->SetState(State::InSearchSlow);
    mDog->Tick(0.5f);
    ASSERT_TRUE(mDog->MoveComponent->mFindingPathMoveData) << "the slow walk is asked for";
    mDog->Tick(1.1f);
    EXPECT_LT(Frames(), 0.01f);
    EXPECT_FALSE(mDog->IsFindingPath());
}

}  // namespace
}  // namespace kage
