// The local player's lock target: its tuning, its drops, what the panels and the server are told, and attackers.
#include <gmock/gmock.h>

#include "common/client_event_define.h"
#include "config/combat/camp_data.h"
#include "config/core/game_data.h"
#include "engine/core/scene_transform.h"
#include "net/transport/game_command.h"
#include "support/game/recording_sender.h"
#include "support/game/scene_managers.h"
#include "unit/anim/auto_fight_component.h"
#include "unit/npc/npc_object.h"
#include "unit/player/lock_rules.h"
#include "unit/registry/registry_fixture.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = ClientEventDefine;
using Units = UnitObjectManager;

TEST(LockRules, ALockValueSetsTheFieldsItHasAndTheRectangleOnlyForItsShape) {
    // Stands for the tuning before the read: what a value does not mention must come out as 3, 4
    // and 9.
    const LockTuning kept{.rectWidth = 3, .rectHeight = 4, .disableLockFrame = 9};
    struct Case {
        std::string_view value;
        float lockRad, lockAngle, rangeRad;
        bool sector;
        float width, length;
        int holdOff;
    };
    // Text that is no whole number reads as 0, both the 3.5 given as a width and the x given as a
    // radius. The sector shape in the first case leaves the rectangle at 3 by 4, and the last case
    // ends after the width, so the length 4 and the hold-off 9 stay.
    for (const Case& c : std::initializer_list<Case>{
             {"8,120,12,1", 8, 120, 12, true, 3, 4, 9},
             {"8,120,12,0,3.5,6,10", 8, 120, 12, false, 0, 6, 10},
             {"8,120", 8, 120, 0, false, 3, 4, 9},
             {"x,120,12,0,5", 0, 120, 12, false, 5, 4, 9},
         }) {
        const LockTuning t = ReadLockValue(c.value, kept);
        EXPECT_EQ(t.lockRad, c.lockRad) << c.value;
        EXPECT_EQ(t.lockAngle, c.lockAngle) << c.value;
        EXPECT_EQ(t.rangeRad, c.rangeRad) << c.value;
        EXPECT_EQ(t.rangeType, c.sector) << c.value;
        EXPECT_EQ(t.rectWidth, c.width) << c.value;
        EXPECT_EQ(t.rectHeight, c.length) << c.value;
        EXPECT_EQ(t.disableLockFrame, c.holdOff) << c.value;
    }
}

TEST(LockRules, ElevationIsSignedAndZeroAtThePlayersOwnPoint) {
    // The angle is the arcsine of the height over the full distance. The square roots make that
    // distance 20 and 10, so a height of 7 gives asin(0.35) = 20.49 and asin(0.7) = 44.43. Looking
    // down from 7 to a point 5 away on the ground gives -54.46.
    EXPECT_NEAR(LockElevation({}, {0, 7, std::sqrt(400.0f - 49)}), 20.49f, 0.01f);
    EXPECT_NEAR(LockElevation({}, {0, 7, std::sqrt(100.0f - 49)}), 44.43f, 0.01f);
    EXPECT_NEAR(LockElevation({0, 7, 0}, {3, 0, 4}), -54.46f, 0.01f);
    // Both height and distance are zero here, and the result must be 0, not the NaN of a division
    // of zero by zero.
    EXPECT_EQ(LockElevation({1, 2, 3}, {1, 2, 3}), 0);
    EXPECT_TRUE(IsLockableNpcType(30));
    EXPECT_FALSE(IsLockableNpcType(8));
}

// Starts the tests with the player at the origin, a circle of 12 around it, and the NPC 2 locked
// five units ahead. The target is assigned directly, so neither the panels nor the server have
// heard of it yet.
class Lock : public RegistryTest {
protected:
    Lock() {
        ArriveOwn();
        // The registry has its player only after ArriveOwn, so the order of these two lines
        // matters.
        mRole = mUnits->mRoleObject;
        mRole->mRangeRad = 12;
        mRole->mShowTarget = true;
        mRole->AutoFightComponent = mRole->Object()->AddComponent<AutoFightComponent>();
        mRole->SetPosition({});
        mTarget = ArriveNpc(2);
        mTarget->SetPosition({0, 0, 5});
        mRole->mLockTarget = mTarget;
    }
    // GameCommand keeps the selected unit outside the fixture, and a selection left there would
    // change what the next test sends.
    ~Lock() override { GameCommand::Clear(); }

    Ref<IUnitObject> ArriveNpc(uint32_t n) {
        Object(Id(n), Units::UnitObjectType_Npc, "FunctionNpc");
        Arrive(Id(n));
        mUnits->AddObj(Id(n));
        return mUnits->FindUnitObject(Id(n));
    }
    // Events 37 and 38, in order, as "37 n" with the ident of their id.
    std::vector<std::string> Announced() {
        // The 37s come before the 38s whatever order they were raised in. The lists are emptied,
        // so a second call tells only of what came since. The null id shows as 0.
        std::vector<std::string> events;
        for (const auto& [id, list] : {std::pair{37, m37}, std::pair{38, m38}}) {
            for (const Any& argument : *list)
                events.push_back(std::to_string(id) + " " + std::to_string(argument.As<ObjID>().m_nIdent));
            list->Clear();
        }
        return events;
    }

    Ref<RoleObject> mRole;
    Ref<IUnitObject> mTarget;
    Shared<List<Any>> m37 = RecordEvents(Events::MainPanel_LockTarget);
    Shared<List<Any>> m38 = RecordEvents(Events::MainPanel_LockTargetUI);
    Shared<RecordingSender> mSender = RecordingSender::Install();
};

// The select message for the NPC 2 (ident 2, serial 7) and function 0, and the deselection (custom 204 with the
// zero id), written out by hand.
constexpr std::string_view kSelectTwo = "09020000000700000000000000";
// The layout is that of a client custom message with two values: 204 as an integer, cc in its low
// byte, and then the id as eight zero bytes.
constexpr std::string_view kDeselect = "07020004cc0000000a0000000000000000";

TEST_F(Lock, AHoldOffKeepsTheTargetUnreportedButAHiddenOneIsDroppedDuringIt) {
    // As after a report of the NPC 2.
    GameCommand::Select(Id(2), 0);
    EXPECT_THAT(mSender->TakeHex(), ElementsAre(kSelectTwo));
    mRole->mLockTargetIdent = Id(2);

    // The first update counts one of the three frames, which is why the index reads 1, and leaves
    // the target as it is.
    mRole->mDisableLockFrame = 3;
    mRole->UpdateLockEnemyRemote();
    EXPECT_EQ(mRole->mLockTarget, mTarget);
    EXPECT_EQ(mRole->mDisableLockIndex, 1);
    mTarget->DataObject->UpdateProperty("RoleHide", Var(VarType::Int, 1));
    mRole->UpdateLockEnemyRemote();
    EXPECT_FALSE(mRole->mLockTarget);
    EXPECT_THAT(Announced(), ElementsAre("37 0", "38 0"));
    // The drop reaches the panels at once, while the server hears nothing in that same update.
    EXPECT_THAT(mSender->TakeHex(), IsEmpty());

    // The next report withdraws the selection, once.
    mRole->UpdateLockEnemyRemote();
    mRole->UpdateLockEnemyRemote();
    EXPECT_THAT(mSender->TakeHex(), ElementsAre(kDeselect));
    // The null ident records that the server has been told, so the second update has nothing more
    // to send.
    EXPECT_TRUE(mRole->mLockTargetIdent.IsNull());
    mRole->LockTargetClear();
    EXPECT_THAT(Announced(), IsEmpty());
}

TEST_F(Lock, ARetargetingThatFindsNothingTellsThePanelsForAnNpcToo) {
    // Nothing is in the search shapes, so the hold-off's end leaves no target.
    mRole->UpdateLockEnemyRemote();
    EXPECT_FALSE(mRole->mLockTarget);
    EXPECT_THAT(Announced(), ElementsAre("37 0", "38 0"));
}

TEST_F(Lock, TargetsThatLeaveTheCircleOrTheElevationOrCannotBeLockedAreDropped) {
    struct Case {
        const char* why;
        std::function<void()> make;
    };
    // Each case breaks a single condition. The loop restores position, visibility and lockability
    // first, so one case does not fail for the reason of another.
    for (const Case& c : std::initializer_list<Case>{
             {"outside the circle",
              [this] {
                  mTarget->SetPosition({0, 0, 12.5f});
              }},
             {"too steep",
              [this] {
                  // The elevation is about 59 degrees, and the distance of about 5.8 is well
                  // inside the circle, so the height alone rules the target out.
                  mTarget->SetPosition({0, 5, 3});
              }},
             {"not lockable", [this] { mTarget->DataObject->UpdateProperty("CantBeLtdLock", Var(VarType::Int, 1)); }},
             {"invisible", [this] { mTarget->SelfVisible = false; }},
         }) {
        mTarget->SetPosition({0, 0, 5});
        mTarget->SelfVisible = true;
        mTarget->DataObject->UpdateProperty("CantBeLtdLock", Var(VarType::Int, 0));
        mRole->mLockTarget = mTarget;
        c.make();
        mRole->UpdateLockEnemyRemote();
        EXPECT_FALSE(mRole->mLockTarget) << c.why;
        EXPECT_THAT(Announced(), ElementsAre("37 0", "38 0")) << c.why;
    }
    // A target at the player's own point has no elevation to fail.
    mTarget->SelfVisible = true;
    mRole->mLockTarget = mTarget;
    // A hold-off keeps the search from running, which would find nothing here and take the target
    // away. What is left are the checks that drop a target.
    mRole->mDisableLockFrame = 1;
    mTarget->SetPosition({});
    mRole->UpdateLockEnemyRemote();
    EXPECT_EQ(mRole->mLockTarget, mTarget);
}

TEST_F(Lock, RecentAttackersGiveTheNearestWithinTheCircle) {
    // The attackers are looked at only when nothing is locked, so the target of the fixture has to
    // go.
    mRole->mLockTarget = {};
    const Ref<IUnitObject> far = ArriveNpc(3);
    const Ref<IUnitObject> edge = ArriveNpc(4);
    const Ref<IUnitObject> near = ArriveNpc(5);
    far->SetPosition({0, 0, 9});
    edge->SetPosition({12, 0, 0});
    near->SetPosition({-3, 0, 0});
    // The far attacker comes twice but is listed once. With 99, which has no unit, the list holds
    // four.
    for (const Ref<IUnitObject>& unit : {far, edge, far, near}) mRole->AddHurtList(unit->Ident);
    mRole->AddHurtList(Id(99));
    EXPECT_EQ(mRole->HurtList()->Count(), 4);

    // The walk goes in list order. The far one at 9 becomes the best; the edge at 12 does not
    // replace it, so 3 is announced again; the near one at 3 takes over. 99 has no unit to examine
    // and announces nothing.
    mRole->CheckHurtTarget();
    EXPECT_EQ(mRole->mLockTarget, near);
    // The player has turned to the chosen attacker, who stands toward -x, which is yaw 270.
    EXPECT_NEAR(mRole->Rotation().EulerAngles().y, 270, 1e-3);
    // The event goes out for each attacker examined once there is a best.
    EXPECT_THAT(Announced(), ElementsAre("37 3", "37 3", "37 5"));

    // With a lock target nothing changes.
    mRole->CheckHurtTarget();
    EXPECT_THAT(Announced(), IsEmpty());
}

TEST_F(Lock, TuningComesFromTheModelsGameDataAndStartsWithoutAHoldOff) {
    GameData::mGameDataDic.Set("m1", "8,120,12,0,3,6,10");
    GameData::mGameDataDic.Set("LockFrame", "4");
    mRole->SetLockData("m1");
    EXPECT_EQ(mRole->mRectHeight, 6);
    // The index starts at the full hold-off of 10, so that the hold-off counts as over.
    EXPECT_EQ(mRole->mDisableLockIndex, 10);
    EXPECT_EQ(mRole->mLockFrame, 4);
    GameData::mGameDataDic.Set("LockFrame", "7");
    // A model without data leaves the tuning untouched, and LockFrame is not read either: it stays
    // 4 though the data now says 7.
    mRole->SetLockData("missing");
    EXPECT_EQ(mRole->mLockFrame, 4);
    // The dictionary is static, so its entries would outlive this test.
    GameData::mGameDataDic.Clear();
}

// The searches, over the registry's real area queries: the player faces +z among monsters of a hostile force.
class LockSearch : public Lock {
protected:
    static constexpr int kOwnForce = 1;
    static constexpr int kMonsterForce = 2;

    LockSearch() {
        const auto own = MakeShared<GameDefine::Force>();
        // Hostility is looked up by force: the player's force 1 names force 2 as hostile, and
        // monsters get force 2.
        own->mHostile = {kMonsterForce};
        CampData::mForceDataDic.Set(kOwnForce, own);
        CampData::mForceDataDic.Set(kMonsterForce, MakeShared<GameDefine::Force>());
        mRole->SetRotation(Quaternion::Identity());
        mRole->Force = kOwnForce;
        mRole->IsRole = true;
        // The NPC 2 of the base fixture still stands five units ahead, but it is no longer the
        // target, and the searches below pass it over.
        mRole->mLockTarget = {};
        mRole->mLockRad = 10;
        // The sector opens 120 degrees in all, 60 to either side of the way the player faces, and
        // reaches 10 units. The circle set next reaches 25.
        mRole->mLockAngle = 120;
        mRole->mRangeRad = 25;
    }
    ~LockSearch() override { CampData::mForceDataDic.Clear(); }

    Ref<IUnitObject> Monster(uint32_t n, Vector3 at) {
        const Shared<GameSceneObj> object = Object(Id(n), Units::UnitObjectType_Npc, "NormalNpc");
        Set(*object, "CurState", Var(VarType::Int, 1));
        Arrive(Id(n));
        // Arrive may have registered the unit already, so it is added only if it cannot be found.
        if (!mUnits->FindUnitObject(Id(n))) mUnits->AddObj(Id(n));
        const Ref<IUnitObject> unit = mUnits->FindUnitObject(Id(n));
        unit->SetPosition(at);
        unit->Force = kMonsterForce;
        unit->NpcType = 1;
        unit->IsNpc = true;
        return unit;
    }
};

TEST_F(LockSearch, WithoutATargetTheLeastTurnedInTheSectorIsLockedAnnouncedAndSelected) {
    // This one is 3 away but turned by 40 degrees, while the next is about 8 away and turned by
    // less than 4. Both lie in the sector, and the smaller angle wins over the smaller distance.
    const Ref<IUnitObject> turned = Monster(10, Quaternion::Euler({0, 40, 0}) * Vector3(0, 0, 3));
    const Ref<IUnitObject> ahead = Monster(11, {0.5f, 0, 8});
    Monster(12, {0, 0, -3});
    mRole->UpdateLockEnemyRemote();
    EXPECT_EQ(mRole->mLockTarget, ahead);
    EXPECT_THAT(Announced(), ElementsAre("37 11", "38 11"));
    // The select message for (11, 7) and function 0.
    EXPECT_THAT(mSender->TakeHex(), ElementsAre("090b0000000700000000000000"));
    // By distance the choice is the other way round, 3 against about 8.
    EXPECT_EQ(mRole->GetNearestEnemyInRange(false), turned);
}

TEST_F(LockSearch, TheNearestPassesTheElevationTestAndTheFirstOfTwoAsNearWins) {
    // The two stand at the same height of 7, at distances of 10 and 20, which makes elevations of
    // about 44 and 20 degrees. The nearer one is too steep, so the farther one is chosen.
    const Ref<IUnitObject> steep = Monster(10, {0, 7, std::sqrt(100.0f - 49)});
    const Ref<IUnitObject> far = Monster(11, {0, 7, std::sqrt(400.0f - 49)});
    EXPECT_EQ(mRole->GetNearestEnemyInRange(true), far);
    // Both newcomers are 6 away, and the one added first is kept, so an equal distance does not
    // replace the best.
    const Ref<IUnitObject> left = Monster(12, {-6, 0, 0});
    Monster(13, {6, 0, 0});
    EXPECT_EQ(mRole->GetNearestEnemyInRange(true), left);
    // On the ground and one unit ahead it has no elevation left to fail and is the nearest again.
    steep->SetPosition({0, 0, 1});
    EXPECT_EQ(mRole->GetNearestEnemyInRange(true), steep);
}

TEST_F(LockSearch, EnemyPlayersInTheReadyScenesAreSelectedWithoutAFrame) {
    const Ref<IUnitObject> enemy = ArrivePlayer(20);
    enemy->SetPosition({0, 0, 4});
    enemy->IsPlayer = true;
    enemy->Force = kMonsterForce;
    mRole->JudgeTargetIsPlayer(enemy);
    EXPECT_THAT(Announced(), ElementsAre("37 20", "38 20"));

    AddSceneManagers(*mLaunch);
    const Ref<ModelShelf> models = mLaunch->AddComponent<ModelShelf>();
    IResManager::SetInstance(models);
    // The scene's id and type have to be set before Init, which works out the scene mode from
    // them.
    mClient->GetCurrentScene()->UpdateProperty("ID", Var(VarType::Int, 1));
    mClient->GetCurrentScene()->UpdateProperty("SceneType",
                                               Var(VarType::Int, static_cast<int>(SceneMode::PVP15ReadyScene)));
    mScenes->Init();
    ASSERT_EQ(mScenes->SceneModel(), SceneMode::PVP15ReadyScene);
    // The same enemy raised both events a moment ago; in the ready scene neither goes out.
    mRole->JudgeTargetIsPlayer(enemy);
    EXPECT_THAT(Announced(), IsEmpty());
    // The instance is global while the shelf belongs to this test, so the pointer must be taken
    // back before the shelf goes.
    IResManager::SetInstance(nullptr);
}

}  // namespace
}  // namespace kage
