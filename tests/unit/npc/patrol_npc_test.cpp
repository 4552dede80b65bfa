/*
 * Drives patrolling NPC units by hand through a short route and checks which point they pick next,
 * how resting arms a timer, and how a talk suspends it. A helper builds the NPC with its ident,
 * mode and route. The tests then either call NextPath directly or go through Rest, which leaves
 * the step to a timer that fires from mTimers->OnUpdate. The clock and the timer manager are
 * advanced separately, so a test that waits needs StepSeconds first and OnUpdate after it.
 */
#include <gmock/gmock.h>

#include "config/world/npc_behaviour_data.h"
#include "support/game/app_test.h"
#include "unit/base/unit_fixture.h"
#include "unit/npc/patrol_npc_object.h"

namespace kage {
namespace {

class PatrolNpc : public AppTest {
protected:
    Ref<PatrolNpcObject> Patrol(int mode, int points) {
        const Ref<PatrolNpcObject> npc = Spawn<PatrolNpcObject>("Holder");
        npc->SetTransform(npc->Object()->Transform());
        // The rest timer's name ends in the ident, so a fresh serial keeps two NPCs of one test
        // from sharing a timer.
        npc->Ident = ObjID(3, ++mSerial);
        npc->SetPatrolMode(mode);
        const auto route = MakeShared<RowList<PatrolPathInfo>>();
        for (int i = 0; i < points; ++i) {
            const auto point = MakeShared<PatrolPathInfo>();
            point->StepID = i;
            point->Pos = {static_cast<float>(i), 0, 0};
            // This acts as milliseconds: the tests below see no step after 1.0 s of rest and a
            // step after 1.6 s.
            point->ResetTime = 1500;
            route->Add(point);
        }
        npc->SetPathList(route);
        return npc;
    }
    // The list opens with the starting index, so four steps give five entries.
    static List<int> Visits(const Ref<PatrolNpcObject>& npc, int steps) {
        List<int> visits{npc->mPathIndex};
        for (int i = 0; i < steps; ++i) {
            npc->NextPath({Any(Ref<IUnitObject>(npc))});
            visits.Add(npc->mPathIndex);
        }
        return visits;
    }

    uint32_t mSerial = 0;
};

TEST_F(PatrolNpc, EachModeChoosesTheNextPointOfTheRoute) {
    EXPECT_THAT(Visits(Patrol(PatrolNpcObject::PATROL_MODE_ROUND, 3), 4), testing::ElementsAre(0, 1, 2, 0, 1));
    EXPECT_THAT(Visits(Patrol(PatrolNpcObject::PATROL_MODE_BACK, 3), 6), testing::ElementsAre(0, 1, 2, 1, 0, 1, 2));
    // A random walker leaves the first point as it leaves the last, rather than stay there for good.
    const Ref<PatrolNpcObject> random = Patrol(PatrolNpcObject::PATROL_MODE_RANDOM, 3);
    for (int step = 0; step < 20; ++step) {
        const int before = random->mPathIndex;
        random->NextPath({Any(Ref<IUnitObject>(random))});
        // With three points, index 0 can go just to 1 and index 2 just to 1, so a difference of
        // exactly 1 also proves that the walker stays on the route.
        EXPECT_EQ(std::abs(random->mPathIndex - before), 1) << step;
    }
    // Another mode, or a timer for another NPC, leaves it where it is.
    const Ref<PatrolNpcObject> odd = Patrol(7, 3);
    EXPECT_THAT(Visits(odd, 2), testing::ElementsAre(0, 0, 0));
    const Ref<PatrolNpcObject> other = Patrol(PatrolNpcObject::PATROL_MODE_ROUND, 3);
    other->NextPath({Any(Ref<IUnitObject>(odd))});
    EXPECT_EQ(other->mPathIndex, 0);
}

TEST_F(PatrolNpc, RestingArmsItsOwnTimerForThePointsTime) {
    const Ref<PatrolNpcObject> npc = Patrol(PatrolNpcObject::PATROL_MODE_ROUND, 2);
    npc->Rest();
    const std::string timer = std::string(PatrolNpcObject::kRestTimer) + npc->Ident.ToString();
    EXPECT_TRUE(mTimers->HasTimer(timer));
    StepSeconds(1.6);
    mTimers->OnUpdate();
    EXPECT_EQ(npc->mPathIndex, 1);
    // A click without a function option changes nothing.
    npc->Rest();
    npc->ClickPatroleNpc(Any(Ref<IUnitObject>(npc)));
    EXPECT_FALSE(npc->mIsTalking);
    EXPECT_TRUE(mTimers->HasTimer(timer));
}

TEST_F(PatrolNpc, ANpcTalkedToWhileRestingWaitsForTheTalkToEndAndThenRestsItsFullTime) {
    const Ref<PatrolNpcObject> npc = Patrol(PatrolNpcObject::PATROL_MODE_ROUND, 2);
    npc->SetConfigId(61);
    // The click finds its function option under the config id set above. The dictionary is static,
    // so the test clears it at the end to keep the entry from later tests.
    FuncNpcOptionData::mFuncNpcOptionDic.Set(61, MakeShared<FuncNpcOptionItem>());
    const std::string timer = std::string(PatrolNpcObject::kRestTimer) + npc->Ident.ToString();
    npc->Rest();
    StepSeconds(1.0);
    mTimers->OnUpdate();
    npc->ClickPatroleNpc(Any(Ref<IUnitObject>(npc)));
    EXPECT_TRUE(npc->mIsTalking);
    EXPECT_FALSE(mTimers->HasTimer(timer));
    StepSeconds(5);
    mTimers->OnUpdate();
    EXPECT_EQ(npc->mPathIndex, 0) << "no step on while the talk lasts";
    npc->TalkOver({});
    EXPECT_FALSE(npc->mIsTalking);
    // Arriving again at the same point, it rests there for the point's whole time.
    npc->Rest();
    // The second before the talk is not credited: 1.0 + 1.0 would pass 1.5 s and step on here,
    // while a fresh rest still has half a second to go.
    StepSeconds(1.0);
    mTimers->OnUpdate();
    EXPECT_EQ(npc->mPathIndex, 0);
    StepSeconds(0.6);
    mTimers->OnUpdate();
    EXPECT_EQ(npc->mPathIndex, 1);
    FuncNpcOptionData::mFuncNpcOptionDic.Clear();
}

}  // namespace
}  // namespace kage
