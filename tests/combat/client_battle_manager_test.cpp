// The cast messages byte for byte, and the replays of the server's casts.
#include "combat/client_battle_manager.h"

#include <gmock/gmock.h>

#include "combat/skill_component.h"
#include "config/combat/skill_data.h"
#include "engine/core/random.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"
#include "lua_host/lua_manager.h"
#include "support/base/log_capture.h"
#include "support/game/table_files.h"
#include "unit/anim/anim_fixture.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The player stands at (1, 0.5, -2) facing south (yaw 180: 3.1415927 rad, db0f4940); the messages below were
// written out by hand: 07, the count of values, then each value as its type code and its little-endian bytes.
// Position message: 301, 12800, the position, the facing, 1.
constexpr std::string_view kPosition = "070700042d0100000400320000060000803f060000003f06000000c006db0f49400401000000";

// Fixture for the cast tests: the constructor registers one player with the unit manager, poses it
// and gives it a skill component, so a test can call the battle manager and compare what the
// sender collected. The hex strings depend on this pose and on both idents; change either and the
// expected bytes change too.
class Casts : public AnimTest {
protected:
    Casts() {
        mUnits->mRoleObject = mRole;
        // The roll test plays Idle and expects Roll and RockRoll by name, so these states have to
        // exist on the animator.
        Equip(mRole, StatesOnly("Body", {"Idle", "Roll", "RockRoll", "RollBack"}), 1);
        // This ident appears in the messages as 0a 07000000 01000000, two 32-bit halves after the
        // type code.
        mRole->Ident = {7, 1};
        mRole->SetPosition({1, 0.5f, -2});
        mRole->SetRotation(Quaternion::Euler({0, 180, 0}));
        mRole->SkillComponent = mRole->Object()->AddComponent<SkillComponent>();
    }

    ClientBattleManager& Battle() { return *ClientBattleManager::Instance(); }

    static constexpr ObjID kTarget{9, 3};
    static constexpr int64_t kSkill = 1001;
    Ref<UnitObjectManager> mUnits = mLaunch->AddComponent<UnitObjectManager>();
    Ref<RoleObject> mRole = SceneObject::Create("Role")->AddComponent<RoleObject>();
    // Declared last, so capturing starts once the units manager and the role have been created.
    LogCapture mLog;
};

TEST_F(Casts, EachReleaseGoesOutInItsOwnLayout) {
    // Form C at a unit: the player's own position is the target point, the sender's ident comes last.
    Battle().ReleaseSkill(mRole, kSkill, kTarget);
    // TakeHex also empties the sender, so each expectation covers just the calls since the one
    // before. The cast's prefix 0b00 counts eleven values: 200, the skill, three for the position,
    // the facing, three for the target point, the target ident and the sender ident.
    EXPECT_THAT(mSender->TakeHex(),
                ElementsAre(kPosition,
                            "070b0004c800000005e903000000000000060000803f060000003f06000000c006db0f4940"
                            "060000803f060000003f06000000c00a09000000030000000a0700000001000000"));

    // Form C with params: the point's ground position at the player's own height, and no target.
    Battle().ReleaseSkillWithParams(mRole, {4, 30, 6}, kSkill, ObjID::zero);
    // The height 30 is not sent: the point goes out as 4, 0.5, 6 (00008040, 0000003f, 0000c040).
    // The zero target still takes its full place before the sender's ident, so the layout keeps
    // its length.
    EXPECT_THAT(mSender->TakeHex(),
                ElementsAre(kPosition,
                            "070b0004c800000005e903000000000000060000803f060000003f06000000c006db0f4940"
                            "0600008040060000003f060000c0400a00000000000000000a0700000001000000"));

    // Form A: nine values, the aim point as given.
    Battle().ReleaseAttack2Server(mRole, kSkill, {4, 0.5f, 6});
    // Here the prefix is 0a00, ten values: the layout ends at the zero target, with no sender
    // ident after it.
    EXPECT_THAT(mSender->TakeHex(),
                ElementsAre(kPosition,
                            "070a0004c800000005e903000000000000060000803f060000003f06000000c006db0f4940"
                            "0600008040060000003f060000c0400a0000000000000000"));

    // Form B: no position message, and an aim 0.2 away moved to 0.3 ahead (south: z -2.3).
    Battle().ReleaseRemoteAttack2Server(mRole, kTarget, kSkill, {1, 0.5f, -2.2f});
    EXPECT_THAT(mSender->TakeHex(),
                ElementsAre("070a0004c800000005e903000000000000060000803f060000003f06000000c006db0f4940"
                            "060000803f060000003f06333313c00a0900000003000000"));
}

TEST_F(Casts, OnlyAnAimNearerThanTheLeastDistanceMovesOut) {
    const Vector3 at{1, 0.5f, -2};
    const Vector3 south{0, 0, -1};
    // This aim lies 0.2 behind the player, yet it ends up 0.3 in front: the facing sets the
    // direction, not the side the aim was on.
    EXPECT_EQ(KeepAimOut(at, south, {1, 0.5f, -1.8f}), Vector3(1, 0.5f, -2.3f));
    // Half a unit to the side is far enough, so the aim stays although it is not straight ahead.
    EXPECT_EQ(KeepAimOut(at, south, {1.5f, 0.5f, -2}), Vector3(1.5f, 0.5f, -2));
    // An aim exactly 0.3 away stays. All of that distance is height, so the measure has to include
    // y; a flat distance would be 0 and would move the point.
    EXPECT_EQ(KeepAimOut({0, 0, 0}, south, {0, 0.3f, 0}), Vector3(0, 0.3f, 0));
    // Negative yaw wraps into the positive range: -90 degrees is sent as 270, about 4.712 rad.
    EXPECT_FLOAT_EQ(ServerFacing(Quaternion::Euler({0, -90, 0})), 270 * 0.017453292f);
    EXPECT_EQ(ServerFacing(Quaternion::Euler({0, 0, 0})), 0);
}

TEST_F(Casts, HitReportsAndStepStatesCarryTheCastIndex) {
    // Wider than 32 bits on purpose: the index must arrive as 8967452301000000, and a cut to 32
    // bits would lose the 01 byte.
    constexpr int64_t kIndex = 0x123456789;
    Battle().SendSpecialSkill2Server(kSkill, kTarget, {4, 0.5f, 6}, kIndex);
    Battle().SendSpecialSkillSycState2Server(kSkill, kIndex);
    EXPECT_THAT(mSender->TakeHex(),
                ElementsAre("07080004ca00000005e9030000000000000a090000000300000005896745230100000006db0f4940"
                            "0600008040060000003f060000c040",
                            "07030004cb00000005e903000000000000058967452301000000"));

    // Skill movement: 301 in mode 7168, turning at pi or not at all; nothing for a move that is only vertical.
    Battle().SendRolePosition2Server({1, 0.5f, -2}, {4, 0.5f, 6}, 5);
    // Same x and z with y going from 0.5 to 9, so this is the purely vertical move.
    Battle().SendRolePosition2Server({1, 0.5f, -2}, {1, 9, -2}, 5);
    Battle().SendRoleNoOrientPosition2Server({1, 0.5f, -2}, {4, 0.5f, 6}, 5);
    Battle().SendRoleBeHurtPosition2Server({1, 0.5f, -2}, {4, 0.5f, 6}, 5);
    // Four calls leave two messages, alike up to the last value: pi (db0f4940) in the first, zero
    // in the second.
    EXPECT_THAT(mSender->TakeHex(), ElementsAre("070a00042d01000004001c0000060000803f060000003f06000000c00600008040"
                                                "060000003f060000c040060000a04006db0f4940",
                                                "070a00042d01000004001c0000060000803f060000003f06000000c00600008040"
                                                "060000003f060000c040060000a0400600000000"));

    // With no player registered, the releases and the hit report send nothing, even though
    // ReleaseSkill is still handed a valid role. The step state message carries no player data and
    // still goes out.
    mUnits->mRoleObject = {};
    Battle().ReleaseSkill(mRole, kSkill, kTarget);
    Battle().ReleaseAttack2Server(mRole, kSkill, {});
    Battle().SendSpecialSkill2Server(kSkill, kTarget, {}, kIndex);
    Battle().SendSpecialSkillSycState2Server(kSkill, kIndex);
    EXPECT_THAT(mSender->TakeHex(), ElementsAre("07030004cb00000005e903000000000000058967452301000000"));
}

TEST_F(Casts, ARollPlaysOnlyOutsideARollAndSendsOutsideAPlainOne) {
    const auto released = [this] { return mSender->TakeHex().size(); };
    // Puts the last roll-back far in the past, so the first roll falls outside the window and
    // plays the plain state.
    mRole->AnimatorComponent->mLastRollBackTime = -100;

    Battle().ReleaseRoll(mRole, kSkill, {});
    Step();
    EXPECT_EQ(StateOf(mRole), "Roll");
    // Two messages: the position, then the cast.
    EXPECT_EQ(released(), 2u);

    // The plain roll is still playing, so this second request is dropped without a message.
    Battle().ReleaseRoll(mRole, kSkill, {});
    EXPECT_EQ(released(), 0u);

    // Inside the roll-back window a roll turns into the rock roll; during one, it is only sent.
    AnimatorOf(mRole)->Play("Idle");
    // Lets the animator settle in Idle first; otherwise the next release would still count as made
    // during the roll.
    Step();
    mRole->AnimatorComponent->mLastRollBackTime = static_cast<float>(Time::RealNow());
    Battle().ReleaseRoll(mRole, kSkill, {});
    Step();
    EXPECT_EQ(StateOf(mRole), "RockRoll");
    EXPECT_EQ(released(), 2u);
    Battle().ReleaseRollBack(mRole, kSkill, {});
    Step();
    EXPECT_EQ(StateOf(mRole), "RockRoll");
    EXPECT_EQ(released(), 2u);
}

TEST_F(Casts, ReplaysOfUnknownSkillsOrPointsThatAreNoNumbersAreSkipped) {
    TableFiles tables;
    // Skill 5 exists, but its Step1 names 77, which gets no row. The roll replay therefore finds
    // the skill and fails at the step, logging both numbers.
    tables.AddRows("skill_main", {"ID='5' AttackStep='2' Step1='77'"});
    SkillData().Init();
    // Drops whatever loading the tables logged, since the list below must match exactly.
    mLog.Clear();

    Battle().OnServerReleaseAttack(mRole, Ref<IUnitObject>(), 404);
    Battle().OnServerReleaseRemote(mRole, 404, {1, 2, 3});
    Battle().OnServerReleaseSkill(mRole, Ref<IUnitObject>(), 404, 1, Vector3(), 1);
    // Index 1 counts from zero and picks the NaN point; the valid point 0 is not used in its
    // place.
    Battle().OnServerReleaseSkill(mRole, 5, 1, List<Vector3>{{1, 2, 3}, {NAN, 0, 0}}, 1);
    Battle().OnServerReleaseRemote(mRole, 5, {0, INFINITY, 0});
    Battle().OnServerReleaseRoll(mRole, 5);
    EXPECT_THAT(mLog.Errors(),
                ElementsAre(HasSubstr("SkillInfo is null! 404"), HasSubstr("no point 1 for skill 5"),
                            HasSubstr("no aim point for skill 5"), HasSubstr("OnServerReleaseRoll null:5  77")));
    // Still the default value, so neither the unknown skill's point nor the infinite one was
    // stored.
    EXPECT_EQ(mRole->SkillComponent->RemotePosition, Vector3());
}

TEST_F(Casts, ScriptsReachBothSkillReleasesAndTheFormulas) {
    const Ref<LuaManager> lua = Spawn<LuaManager>();
    lua->Lua()->Globals().Set("role", mRole);
    // The third argument's type selects the release: an ident targets a unit, a position targets a
    // point. hurt is left global so the test can read it back.
    lua->ExcuteLua(R"(
        local battle = ClientBattleManager.Instance
        battle:ReleaseSkill(role, 1001, role.Ident)
        battle:ReleaseSkill(role, 1001, role.Position)
        battle.BattleType = 1
        hurt = BattleFormula.GetHurt(role, role, 1000, {1, 5}, false))");
    const std::vector<std::string> sent = mSender->TakeHex();
    ASSERT_EQ(sent.size(), 4u);
    // Odd entries are the casts, as each one follows its position message. The role targets itself
    // here, so its ident 7, 1 appears twice, as target and as sender.
    EXPECT_THAT(sent[1], testing::EndsWith("0a07000000010000000a0700000001000000"));
    EXPECT_THAT(sent[3], testing::EndsWith("0a00000000000000000a0700000001000000"));
    EXPECT_EQ(Battle().BattleType, BattleTypeEnum::PVE);
    EXPECT_EQ(lua->GetGlobalLuaValue<int>("hurt"), 0);
    // Puts back the shared manager's type, because the next test expects to find PVP.
    Battle().BattleType = BattleTypeEnum::PVP;
}

TEST_F(Casts, TheBattleTypeStartsAtPvpAndTheSeedRepeatsDraws) {
    EXPECT_EQ(Battle().BattleType, BattleTypeEnum::PVP);
    Battle().SetRandSeed(42);
    const float first = Random::Value();
    Battle().SetRandSeed(42);
    // Reseeding with 42 restarts the sequence, so the first draw comes out equal again.
    EXPECT_EQ(Random::Value(), first);
    EXPECT_EQ(Battle().RandSeed(), 42);
}

}  // namespace
}  // namespace kage
