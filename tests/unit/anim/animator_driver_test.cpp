/*
 * Follows the driver from the name of an action to the state that plays. An action that the unit's
 * base controller lacks may come from a clip controller, which a table gives by resource and
 * action and which the driver loads, keeps and switches to. Social and QTE actions take their
 * controllers by job instead. The tests read the controller's name, the state and the shelf's list
 * of requests, which together show what was loaded and what was reused. The later ones cover
 * script access, messages to the server, and how birth, death and revival alter a requested
 * action.
 */
#include <gmock/gmock.h>

#include "config/combat/player_animator_data.h"
#include "config/social/socialactions_data.h"
#include "config/world/npc_data.h"
#include "script/lua_environment.h"
#include "support/base/log_capture.h"
#include "unit/anim/anim_fixture.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

using testing::ElementsAre;

// An NPC whose death and table row the test decides.
class TableNpc : public NpcObject {
public:
    void Die() { mIsDead = true; }
    void SetRow(int64_t configId) { mConfig = configId; }
};

// Supplies the base controller and a way to register clip controllers. Units in one test share the
// same mBase object, so a change to it would reach each of them.
class DriverTest : public AnimTest {
protected:
    DriverTest() {
        // Dancing is missing from the base, so playing it takes a clip or social controller.
        // GetAirHigh is missing as well, though GetAir is there.
        mBase = StatesOnly("10010001_base", {"Idle", "NormalIdle", "Run", "Smash", "GetHitForward", "GetAir",
                                             "GetHitDead", "Born", "Warning_7", "Skill3", "GetHitGround"});
    }

    // Gives the resource's clip controller for that action.
    void ClipFor(std::string resource, std::string action, std::string controller, List<std::string> states) {
        auto clips = PlayerAnimatorData::mPlayerAnimatorDic.Get(resource);
        // A resource that already has a table keeps it, so a second call for the same resource
        // adds an action and doesn't drop the first.
        if (!clips) clips = MakeShared<Map<std::string, std::string>>();
        clips->Set(action, controller);
        PlayerAnimatorData::mPlayerAnimatorDic.Set(resource, clips);
        // The table holds the bare controller name, while the shelf needs the full path: "clip_a"
        // is served as "Animator/clip_a".
        mShelf->controllers.Set("Animator/" + controller, StatesOnly(controller, std::move(states)));
    }
    static std::string ControllerOf(const Ref<IUnitObject>& unit) { return AnimatorOf(unit)->Controller()->name; }

    Shared<AnimatorController> mBase;
};

TEST_F(DriverTest, ReplayRestartsTheCurrentStateWithinTheFrame) {
    const Ref<PlayerObject> unit = MakeUnit<PlayerObject>(mBase);
    const Ref<AnimatorComponent> driver = unit->AnimatorComponent;
    driver->ForcePlayAction("Run", true, false, 0);
    Step(10);
    EXPECT_EQ(StateOf(unit), "Run");
    driver->ForcePlayAction("Run", false, false, 0);
    Step();
    // With the second argument false, the running state goes on. Eleven steps have passed since it
    // began, and a restart would have left the time of just one.
    EXPECT_GT(AnimatorOf(unit)->CurrentState().normalizedTime, 0.3f);
    driver->ForcePlayAction("Run", true, false, 0);
    // Read without a step, so the restart has to happen inside the call and not on the next frame.
    EXPECT_FLOAT_EQ(AnimatorOf(unit)->CurrentState().normalizedTime, 0);
    // A state the controller lacks plays nothing, and so does the empty name.
    driver->ForcePlayAction("Fly", true, false, 0);
    driver->ForcePlayAction("", true, false, 0);
    Step();
    EXPECT_EQ(StateOf(unit), "Run");
}

TEST_F(DriverTest, ClipControllersAreLoadedOnceAndLeftForTheBase) {
    ClipFor("10010001", "Dancing", "clip_dance", {"Idle", "Dancing"});
    const Ref<PlayerObject> unit = MakeUnit<PlayerObject>(mBase);
    SetProperty(unit, "Resource", Var(VarType::String, "10010001"));
    const Ref<AnimatorComponent> driver = unit->AnimatorComponent;

    driver->ForcePlayAction("Dancing", true, false, 0);
    Step();
    EXPECT_EQ(ControllerOf(unit), "clip_dance");
    EXPECT_EQ(StateOf(unit), "Dancing");
    // The clip controller has no Run, so the driver goes back to the base to play it.
    driver->ForcePlayAction("Run", true, false, 0);
    Step();
    EXPECT_EQ(ControllerOf(unit), "10010001_base");
    EXPECT_EQ(StateOf(unit), "Run");
    driver->ForcePlayAction("Dancing", true, false, 0);
    Step();
    EXPECT_EQ(StateOf(unit), "Dancing");
    // Dancing was played twice with the base in between, yet there is one request: the second
    // time, the controller came from the driver's cache.
    EXPECT_THAT(mShelf->requests, ElementsAre("Animator/clip_dance.controller"));

    // A transformed player is looked up by the model it shows.
    SetProperty(unit, "TransfigurationModel", Var(VarType::Int64, int64_t{20001}));
    ClipFor("20001", "Dancing", "clip_fox", {"Dancing"});
    driver->ForcePlayAction("Dancing", true, false, 0);
    EXPECT_EQ(ControllerOf(unit), "clip_fox");

    driver->Clear();
    // Reads the animator from the model, not through the driver that has just been cleared. Clear
    // puts the base controller back and empties the cache.
    EXPECT_EQ(unit->ModelObject->GetComponent<Animator>()->Controller()->name, "10010001_base");
    EXPECT_TRUE(driver->mCachedController.IsEmpty());
}

TEST_F(DriverTest, PendingLoadsEachPlayTheirOwnAction) {
    ClipFor("7", "Smash", "clip_a", {"Idle", "Smash"});
    ClipFor("7", "Dancing", "clip_b", {"Idle", "Dancing"});
    const Ref<TableNpc> unit = MakeUnit<TableNpc>(mBase);
    // For this NPC the clip table is looked up by ModelId, which matches the "7" given to ClipFor.
    unit->ModelId = "7";
    mShelf->holdAsync = true;
    unit->AnimatorComponent->ForcePlayAction("Smash", true, false, 0);
    unit->AnimatorComponent->ForcePlayAction("Dancing", true, false, 0);
    EXPECT_EQ(ControllerOf(unit), "10010001_base");
    // The loads arrive in the order they were asked for, Smash and then Dancing, and each plays
    // its own action, so the last one asked for is what remains.
    mShelf->DeliverAll();
    Step();
    EXPECT_EQ(ControllerOf(unit), "clip_b");
    EXPECT_EQ(StateOf(unit), "Dancing");
    // Three entries: the base controller and the two clips.
    EXPECT_EQ(unit->AnimatorComponent->mCachedController.Count(), 3);
}

// A pooled model's driver serves another unit before a load that the last one asked for arrives.
TEST_F(DriverTest, ALoadForTheLastUnitDoesNothingForTheNext) {
    ClipFor("7", "Smash", "clip_a", {"Idle", "Smash"});
    const Ref<TableNpc> first = MakeUnit<TableNpc>(mBase);
    first->ModelId = "7";
    const Ref<AnimatorComponent> driver = first->AnimatorComponent;
    mShelf->holdAsync = true;
    driver->ForcePlayAction("Smash", true, false, 0);
    // This leaves two kinds of load pending, one for an action and one for a controller by name.
    // Both must be ignored once the driver has changed hands.
    driver->OnNextAnimator("clip_a");
    driver->Clear();
    const Ref<TableNpc> next = SceneObject::Create("Next")->AddComponent<TableNpc>();
    next->AnimatorComponent = driver;
    // The driver is tied to its new unit before Init, in the same order as in the fixture's Equip.
    driver->UnitObject = next;
    driver->Init();
    mShelf->DeliverAll();
    Step();
    // Both late loads have completed by now. Either one taking effect would show as clip_a or as
    // Smash.
    EXPECT_EQ(ControllerOf(next), "10010001_base");
    EXPECT_EQ(StateOf(next), "Idle");
}

TEST_F(DriverTest, SocialAndQteControllersFollowTheJob) {
    // The outer key is the job and the inner table maps an action to a controller name. For job 1
    // the driver adds the folder, giving "Animator/10020002/dance".
    SocialactionsData::mSocialAnimatorDic.Set(
        1, MakeShared<Map<std::string, std::string>>(Map<std::string, std::string>{{"Dancing", "dance"}}));
    mShelf->controllers.Set("Animator/10020002/dance", StatesOnly("dance", {"Idle", "Dancing"}));
    mShelf->controllers.Set("Animator/10010001qte", StatesOnly("qte", {"QTEWalk"}));
    const Ref<PlayerObject> unit = MakeUnit<PlayerObject>(mBase, 1);
    const Ref<AnimatorComponent> driver = unit->AnimatorComponent;

    driver->ForcePlaySocialAction("Dancing");
    Step();
    EXPECT_EQ(ControllerOf(unit), "dance");
    EXPECT_EQ(StateOf(unit), "Dancing");
    driver->OnSocialActionEnd();
    EXPECT_EQ(ControllerOf(unit), "10010001_base");

    // QTE controllers are listed in job order starting from 1, so job 2 takes the second name,
    // "10010001qte".
    unit->Job = 2;
    driver->ForcePlayQteAction("QTEWalk");
    Step();
    EXPECT_EQ(ControllerOf(unit), "qte");
    EXPECT_EQ(StateOf(unit), "QTEWalk");
}

TEST_F(DriverTest, TheServersActionEndsASocialActionAndScriptsSwitchControllers) {
    SocialactionsData::mSocialAnimatorDic.Set(
        1, MakeShared<Map<std::string, std::string>>(Map<std::string, std::string>{{"Dancing", "dance"}}));
    mShelf->controllers.Set("Animator/10020002/dance", StatesOnly("dance", {"Idle", "Dancing"}));
    mShelf->controllers.Set("Animator/fox", StatesOnly("fox", {"Idle"}));
    const Ref<PlayerObject> unit = MakeUnit<PlayerObject>(mBase, 1);
    const Ref<AnimatorComponent> driver = unit->AnimatorComponent;
    driver->ForcePlaySocialAction("Dancing");
    // The social action has put the unit on the dance controller, which has no Smash. For the
    // state to play, the driver must first return to the base.
    driver->ServerPlayAction("Smash", 0);
    Step();
    EXPECT_EQ(ControllerOf(unit), "10010001_base");
    EXPECT_EQ(StateOf(unit), "Smash");

    driver->OnNextAnimator("fox");
    EXPECT_EQ(ControllerOf(unit), "fox");
    // The base is found by its name without a request, and fox is found again on the way back. The
    // list below therefore holds one entry for the dance and one for fox.
    driver->OnNextAnimator("10010001_base");
    driver->OnNextAnimator("fox");
    EXPECT_EQ(ControllerOf(unit), "fox");
    EXPECT_THAT(mShelf->requests, ElementsAre("Animator/10020002/dance.controller", "Animator/fox.controller"));
}

TEST_F(DriverTest, ScriptsPlayAskAndReadTheNames) {
    const Ref<PlayerObject> unit = MakeUnit<PlayerObject>(mBase);
    LuaEnvironment lua;
    // The unit is handed over as the interface type, so the scripts reach its driver and state
    // machine through that.
    lua.Globals().Set("unit", Ref<IUnitObject>(unit));
    // Lua counts from 1, so Skills[147] is the entry that C++ reads as Skills[146].
    lua.Run(R"(
        assert(#ActionDefine.Skills == 157 and ActionDefine.Skills[147] == 'skill5_1')
        assert(ActionDefine.Action_Run == Animator.Hash('Run') and FSMDefine.FSMSTATE_JUMP == 'FSMSTATE_JUMP')
        unit.AnimatorComponent:ForcePlayAction('Run', true, false, 0)
        unit.FSMComponent:EnterState(FSMDefine.FSMSTATE_RUN))");
    Step();
    // Setting SkillAnimatorSpeed must also reach the animator's SkillSpeedRatio parameter, and 0.5
    // has an exact binary form, so plain equality is fine. Entering an unknown state raises an
    // error that pcall catches, and it leaves the machine with no state, not with the run it was
    // in.
    lua.Run(R"(
        local driver = unit.AnimatorComponent
        assert(driver.isRun and not driver.isIdle and driver:CheckActionStatus('Run'))
        assert(unit.FSMComponent:InState('FSMSTATE_RUN') and unit.FSMComponent.mState.FSMSTATE == 'FSMSTATE_RUN')
        driver.SkillAnimatorSpeed = 0.5
        assert(driver.SkillAnimatorSpeed == 0.5 and driver.mAnimator:GetFloat('SkillSpeedRatio') == 0.5)
        local ok = pcall(function() unit.FSMComponent:EnterState('Flying') end)
        assert(not ok and unit.FSMComponent.mState == nil))");
}

// The server's "Job" indexes the per-job controllers; one outside 1 to 4 has none.
TEST_F(DriverTest, AJobOutsideOneToFourPlaysNothing) {
    const LogCapture log;
    // The values lie on both sides of the range, and 1 << 30 is far beyond any table, so an index
    // used unchecked would be well out of bounds.
    for (const int job : {0, 5, -1, 1 << 30}) {
        const Ref<PlayerObject> unit = MakeUnit<PlayerObject>(mBase, job);
        Step();
        unit->AnimatorComponent->ForcePlaySocialAction("Smash");
        unit->AnimatorComponent->ForcePlayQteAction("Smash");
        unit->AnimatorComponent->SetQteRuntimeController();
        Step();
        EXPECT_EQ(StateOf(unit), "Idle") << job;
        EXPECT_EQ(ControllerOf(unit), "10010001_base");
    }
    EXPECT_TRUE(mShelf->requests.IsEmpty());
    // Three calls are made for each of four jobs, but there is one warning per job and not one per
    // call.
    EXPECT_EQ(log.Lines(LogLevel::Warning).size(), 4u);
    EXPECT_TRUE(log.Contains("job 5,"));
}

TEST_F(DriverTest, TheLocalPlayersPlaysStopItsSocialActionAndItsSkillsEnterTheSkillState) {
    const Shared<List<Any>> stops = RecordEvents(ClientEventDefine::StopSocialAction);
    const Ref<RoleObject> role = MakeUnit<RoleObject>(mBase);
    const Ref<PlayerObject> other = MakeUnit<PlayerObject>(mBase);
    role->AnimatorComponent->ForcePlayAction("Idle", true, false, 0);
    role->AnimatorComponent->ForcePlayAction("Skill3", true, false, 0);
    other->AnimatorComponent->ForcePlayAction("Skill3", true, false, 0);
    // The local player's two plays raise one event each. The other player's play adds none.
    EXPECT_EQ(stops->Count(), 2);
    // The same action on the two units parts here: the local player's machine enters the skill
    // state, while the other player's has entered nothing.
    EXPECT_EQ(LogicalState(role), "FSMSTATE_SKILL");
    EXPECT_EQ(LogicalState(other), "none");

    role->AnimatorComponent->Send2ServerAction("Dancing");
    other->AnimatorComponent->Send2ServerAction("Dancing");
    // Both units asked to send, but a single message went out, the local player's.
    EXPECT_THAT(mSender->TakeCustoms(), ElementsAre("11 'Dancing' 0"));
}

TEST_F(DriverTest, HitsAreDroppedDuringBirthButStillStopTheNpc) {
    const Ref<TableNpc> npc = MakeUnit<TableNpc>(mBase);
    npc->AnimatorComponent->ForcePlayAction("Born", true, false, 0);
    Step();
    // Neither hit replaces Born in the animator, yet the state machine still goes to hurt. The
    // picture and the logical state are allowed to differ here.
    npc->AnimatorComponent->ForcePlayAction("GetHitForward", true, false, 0);
    npc->AnimatorComponent->ForcePlayAction("GetAirHigh", true, false, 0);
    Step();
    EXPECT_EQ(StateOf(npc), "Born");
    EXPECT_EQ(LogicalState(npc), "FSMSTATE_HURT");
    // Smash is not a hit, so it may end the birth. After that the next hit is no longer dropped.
    npc->AnimatorComponent->ForcePlayAction("Smash", true, false, 0);
    Step();
    EXPECT_EQ(StateOf(npc), "Smash");
    // The base has no GetAirHigh, and the request ends in GetAir.
    npc->AnimatorComponent->ForcePlayAction("GetAirHigh", true, false, 0);
    Step();
    EXPECT_EQ(StateOf(npc), "GetAir");
}

TEST_F(DriverTest, ADeadNpcThatMayNotBeDisplacedFallsInPlace) {
    const auto row = MakeShared<NpcItem>();
    row->DeadCantDisplace = true;
    // The row is found by configuration id, so 501 here must match the id given to SetRow below.
    NpcData::mNpcDic.Set(501, row);
    const Ref<TableNpc> npc = MakeUnit<TableNpc>(mBase);
    npc->SetRow(501);
    npc->Die();
    npc->AnimatorComponent->ForcePlayAction("GetHitForward", true, false, 0);
    Step();
    // The forward hit is replaced by GetHitDead, and the state machine isn't sent to hurt, as it
    // is for the living NPC in the test before.
    EXPECT_EQ(StateOf(npc), "GetHitDead");
    EXPECT_EQ(LogicalState(npc), "none");
}

TEST_F(DriverTest, SkillRequestsAndTheRevival) {
    const Ref<PlayerObject> unit = MakeUnit<PlayerObject>(mBase);
    const Ref<AnimatorComponent> driver = unit->AnimatorComponent;
    driver->PlayAction("Skill", 12);
    // Skill is passed on as a number in the animator's parameter. Warning instead ends in the
    // state whose name carries the number, "Warning_7" for 7.
    EXPECT_EQ(AnimatorOf(unit)->GetInteger("Skill"), 12);
    driver->PlayAction("Warning", 7);
    Step();
    EXPECT_EQ(StateOf(unit), "Warning_7");

    driver->ForcePlayAction("GetHitGround", true, false, 0);
    Step();
    // While this flag is set, each update looks at the Dead property. With 1 the flag stays and
    // the unit keeps waiting. With 0 the flag is cleared and the unit goes from lying on the
    // ground to Idle.
    driver->mCheckRelive = true;
    SetProperty(unit, "Dead", Var(VarType::Int, 1));
    driver->OnUpdate();
    Step();
    EXPECT_TRUE(driver->mCheckRelive);
    SetProperty(unit, "Dead", Var(VarType::Int, 0));
    driver->OnUpdate();
    Step();
    EXPECT_FALSE(driver->mCheckRelive);
    EXPECT_EQ(StateOf(unit), "Idle");

    driver->SetAnimatorSpeed(1.5f);
    driver->SetSkillAnimatorSpeed(0.5f);
    // The two speeds go to separate parameters, so slowing the skills to 0.5 leaves the general
    // speed at 1.5.
    EXPECT_FLOAT_EQ(AnimatorOf(unit)->GetFloat("SpeedRatio"), 1.5f);
    EXPECT_FLOAT_EQ(AnimatorOf(unit)->GetFloat("SkillSpeedRatio"), 0.5f);
}

}  // namespace
}  // namespace kage
