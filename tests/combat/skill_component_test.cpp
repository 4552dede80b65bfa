// The local player's skill component: the paths of the attack button and of a released skill, the clip events that
// send the combo and the bow, the hit-stop with its resume report, the camera cues, and the skill movement and boss
// push-back, on a role with an animator, a mover on flat ground and the messages to the server kept.
#include "combat/skill_component.h"

#include <gmock/gmock.h>

#include "app/status.h"
#include "camera/camera_manager.h"
#include "camera/camera_shake.h"
#include "camera/kotrel_blur.h"
#include "combat/buff.h"
#include "combat/buff_component.h"
#include "combat/client_battle_manager.h"
#include "combat/projectile_step.h"
#include "config/combat/skill_data.h"
#include "config/combat/skill_presentation_rows.h"
#include "config/core/game_data.h"
#include "config/world/npc_data.h"
#include "engine/core/engine.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "fx/effect_manager.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "scene/quality_manager.h"
#include "scene/story_play_manager.h"
#include "script/lua_environment.h"
#include "support/base/log_capture.h"
#include "support/engine/flat_nav_mesh.h"
#include "unit/anim/anim_fixture.h"
#include "unit/anim/fsm_define.h"
#include "unit/move/dynamic_walkable_manager.h"
#include "unit/move/move_component.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/partner_npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The combo is counted from this id, so it covers 1000 to 1004, and the constructor adds a row for
// each of the five.
constexpr int64_t kAttack = 1000;
// Kept well away from the combo's ids, so a dash cannot be taken for one of its steps.
constexpr int64_t kDash = 2000;

// The tests press buttons or raise clip events on the local player's component, then read the
// animator, the clock and the sent messages. The managers and the role are made by the member
// initialisers at the end of the class, which run before the constructor body uses them.
class SkillComponentTest : public AnimTest {
protected:
    SkillComponentTest() {
        // The ground has to exist before the mover is initialised on it further down.
        SpawnFlatNavMesh(60);
        mUnits->mRoleObject = mRole;
        // The role needs its model first, since the skill component is added to the model object
        // and not to the unit's own.
        Equip(mRole, Body(), 1);
        mRole->Ident = {7, 1};
        mRole->mAttackId = kAttack;
        mRole->mDashId = kDash;
        const Ref<MoveComponent> mover = mRole->Object()->AddComponent<MoveComponent>();
        mover->UnitObject = mRole;
        mover->Initialize();
        mRole->MoveComponent = mover;
        mRole->SkillComponent = mRole->ModelObject->AddComponent<SkillComponent>();
        // The component learns its unit before `Init`. Tests that call `Clear` repeat this pair in
        // the same order.
        Skills().UnitObject = mRole;
        Skills().Init();
        for (int step = 0; step < 5; ++step) Skill(kAttack + step, "Attack_Melee", "1");
        Skill(kDash, "Attack_Dash");
        // The melee rows above name shape 1, so this row has to be there for an attack to find its
        // reach. Removing it is how a test makes both the attack and the dash fail.
        Range(1, SkillRangeType_Sector, "4", "90");
        // Throws away whatever the setup sent, so a test that expects silence or one exact message
        // starts from an empty list.
        mSender->TakeHex();
    }
    // The tables are static and outlive a test, so they are emptied for the next one. The time
    // scale is put back as well, because a test may end inside a hit-stop.
    ~SkillComponentTest() override {
        SkillData::mSkillInfoDic.Clear();
        SkillData::mSkillRangeInfoDic.Clear();
        SkillData::mSkillStepInfoDic.Clear();
        SkillData::mSkillActionDic.Clear();
        SkillData::mCameraShakeInfoDic.Clear();
        GameData::mGameDataDic.Clear();
        GameTools::SetTimeScale(1);
    }

    // The states carry the names the component looks for. There are two layers because an archer's
    // shot plays on layer 1 while the base layer keeps its own state.
    static Shared<AnimatorController> Body() {
        return StatesOnly("Body",
                          {"Idle", "NormalIdle", "Run", "Dash", "normalAttack_Combo_1", "normalAttack_Combo_2",
                           "normalAttack_Combo_3", "Skill1", "RollBack"},
                          2);
    }
    // Puts the row in the table, replacing one of the same id, and returns it so a test can change
    // single fields. Control is held by default; the control test sets 0 to show the difference.
    static Shared<SkillInfo> Skill(int64_t id, std::string type, std::string rangeIds = "") {
        const auto row = MakeShared<SkillInfo>();
        row->mSkillId = id;
        row->mSkillStepType = std::move(type);
        row->mRangeIdStr = std::move(rangeIds);
        row->mControlState = 1;
        SkillData::mSkillInfoDic[id] = row;
        return row;
    }
    static void Range(int id, SkillRangeType type, std::string radius, std::string third) {
        const auto row = MakeShared<SkillRangeInfo>();
        row->mRangeId = id;
        row->mHitType = type;
        row->HitShapeParam2 = std::move(radius);
        row->HitShapeParam3 = std::move(third);
        SkillData::mSkillRangeInfoDic[id] = row;
    }
    // The hit-stop of skill `id`: its first step row.
    static Shared<SkillStepInfo> HitStop(int64_t id, float stop, float length, float sendDelay, std::string hits) {
        const auto step = MakeShared<SkillStepInfo>();
        step->mSkillStep = static_cast<int>(id);
        step->mActionStop = stop;
        step->mActionStopContinue = length;
        step->mActionSendDelay = sendDelay;
        step->mActionPointHurtIndexStr = std::move(hits);
        SkillData::mSkillStepInfoDic[static_cast<int>(id)] = step;
        // The skill's own row must be in the table already, as it is written to here. The step row
        // takes the skill's id, which keeps the hit-stops of two skills apart.
        SkillData::mSkillInfoDic[id]->mSkillSteps[0] = static_cast<int>(id);
        return step;
    }
    // The transform is set before the position, and the empty server object keeps the unit from
    // counting as dead.
    template <class Kind>
    Ref<Kind> Other(Vector3 at) {
        const Ref<Kind> unit = SceneObject::Create("Other")->AddComponent<Kind>();
        unit->SetTransform(unit->Object()->Transform());
        unit->DataObject = MakeShared<GameSceneObj>();
        unit->SetPosition(at);
        return unit;
    }
    // A unit without its server object counts as dead.
    void Dead(bool dead) { mRole->DataObject = dead ? nullptr : MakeShared<GameSceneObj>(); }
    // A state asked for with `Play` is taken up at an update. Updating by zero seconds settles it
    // here without moving any clip forward.
    bool InState(std::string_view state, int layer = 0) {
        AnimatorOf(mRole)->Update(0);
        return AnimatorOf(mRole)->CurrentState(layer).IsName(state);
    }
    void Play(std::string_view state, int layer = 0) {
        AnimatorOf(mRole)->Play(state, layer, 0.0f);
        AnimatorOf(mRole)->Update(0);
    }
    // The combo step the animator has been asked to play: 1 is the first, and the tests set 0 to
    // mark that nothing was asked for.
    int AttackParam() const { return AnimatorOf(mRole)->GetInteger("Attack"); }
    // The custom messages sent since the last call, by id.
    std::vector<int> Sent() {
        std::vector<int> ids;
        for (const std::string& line : mSender->TakeCustoms()) ids.push_back(std::stoi(line));
        return ids;
    }
    // The engine's clock moves first, then the timers, then the component, so a timer that falls
    // due in a frame has fired before the component updates in it.
    void Tick(int frames = 1, double seconds = 1.0 / 30) {
        for (int frame = 0; frame < frames; ++frame) {
            Step(1, seconds);
            mTimers->OnUpdate();
            Skills().OnUpdate();
        }
    }
    SkillComponent& Skills() { return *mRole->SkillComponent; }

    Ref<UnitObjectManager> mUnits = mLaunch->AddComponent<UnitObjectManager>();
    Ref<NavMeshDataManager> mNav = mLaunch->AddComponent<NavMeshDataManager>();
    Ref<Status> mStatus = mLaunch->AddComponent<Status>();
    Ref<StoryPlayManager> mStory = mLaunch->AddComponent<StoryPlayManager>();
    Ref<CameraManager> mCameras = mLaunch->AddComponent<CameraManager>();
    Ref<QualityManager> mQuality = mLaunch->AddComponent<QualityManager>();
    Ref<RoleObject> mRole = SceneObject::Create("Role")->AddComponent<RoleObject>();
    LogCapture mLog;
};

TEST_F(SkillComponentTest, TheComboListCountsFiveFromTheAttackIdAndIsKeptUntilClear) {
    // The first attack builds the combo list from the role's attack id; the lookups below read
    // that list and give -1 for an index outside 0 to 4.
    Skills().ReleaseAttack(kAttack);
    EXPECT_EQ(Skills().GetAttackSkillByIndex(0), 1000);
    EXPECT_EQ(Skills().GetAttackSkillByIndex(4), 1004);
    EXPECT_EQ(Skills().GetAttackSkillByIndex(5), -1);
    EXPECT_EQ(Skills().GetAttackSkillByIndex(-1), -1);
    EXPECT_TRUE(Skills().IsReleaseSkill);
    EXPECT_EQ(AttackParam(), 1) << "the first step of the combo";

    mRole->mAttackId = 3000;
    Skills().CheckAttackList();
    EXPECT_EQ(Skills().GetAttackSkillByIndex(0), 1000) << "a new attack id waits for Clear and Init";
    // `Clear` drops the list. The unit is handed over again before `Init`, as for a model taken
    // from the pool.
    Skills().Clear();
    Skills().UnitObject = mRole;
    Skills().Init();
    Skills().CheckAttackList();
    EXPECT_EQ(Skills().GetAttackSkillByIndex(0), 3000);
}

TEST_F(SkillComponentTest, TheAttackButtonDoesNothingWhileDashingCastingDeadOrInAStory) {
    // Puts the role into a state, presses the button and tells whether anything came of it. Both
    // traces are wiped before the press, and the state is undone after it, so the cases do not
    // lean on one another.
    const auto pressIn = [&](std::function<void()> arrange, std::function<void()> undo) {
        arrange();
        Skills().IsReleaseSkill = false;
        AnimatorOf(mRole)->SetInteger("Attack", 0);
        Skills().ReleaseAttack(kAttack);
        // Either trace counts as acting: the flag for a released skill or a combo step asked of
        // the animator.
        const bool acted = Skills().IsReleaseSkill || AttackParam() != 0;
        undo();
        Play("Idle");
        return acted;
    };
    EXPECT_FALSE(pressIn([&] { Play("Dash"); }, [] {}));
    EXPECT_FALSE(pressIn([&] { Play("Skill1"); }, [] {}));
    EXPECT_FALSE(pressIn([&] { Dead(true); }, [&] { Dead(false); }));
    EXPECT_FALSE(pressIn([&] { mStory->PlayCGing = true; }, [&] { mStory->PlayCGing = false; }));
    EXPECT_FALSE(
        pressIn([&] { SkillData::mSkillInfoDic.Remove(kAttack); }, [&] { Skill(kAttack, "Attack_Melee", "1"); }));
    // A missing row is the one reason that is logged; dashing, casting, being dead and a running
    // story are refused silently.
    EXPECT_THAT(mLog.Errors(), ElementsAre(HasSubstr("SkillInfo is null! 1000")));
    // The same press with nothing in the way does act, which shows that the refusals above come
    // from their states and not from the setup.
    EXPECT_TRUE(pressIn([] {}, [] {}));
}

TEST_F(SkillComponentTest, ALockTargetBetweenTheMeleeReachAndTheDashDistanceDrawsADash) {
    GameData::mGameDataDic.Set("DashMaxDistance", "6");
    GameData::mGameDataDic.Set("DashCD", "1");
    const Ref<NpcObject> target = Other<NpcObject>({});
    mRole->mLockTarget = target;
    struct Case {
        float distance;
        bool dashes;
    };
    // The distances close in on both bounds from either side: the dash begins between 3.0 and 3.2
    // and stops between 9.0 and 9.2. The band is about 6 wide, the `DashMaxDistance`.
    for (const Case c : {Case{3.0f, false}, Case{3.2f, true}, Case{9.0f, true}, Case{9.2f, false}}) {
        target->SetPosition({0, 0, c.distance});
        Play("Idle");
        // Two seconds are more than the `DashCD` of 1, so the dash of the case before cannot hold
        // this one back.
        Step(1, 2);  // out of the dash's cooling down
        Skills().ReleaseAttack(kAttack);
        EXPECT_EQ(InState("Dash"), c.dashes) << c.distance;
        // A dash is a cast of its own; a melee step is sent by its clip event.
        EXPECT_THAT(mSender->TakeCustoms(), SizeIs(c.dashes ? 2u : 0u)) << c.distance;
    }

    // Within the second of real time since the last dash, a slowed clock changing nothing, the attack is melee.
    target->SetPosition({0, 0, 5});
    Play("Idle");
    Skills().ReleaseAttack(kAttack);
    ASSERT_TRUE(InState("Dash"));
    Play("Idle");
    GameTools::SetTimeScale(0.1f);
    // Half of the cooling down has passed in real time, so the next press falls back to the melee
    // step.
    Step(1, 0.5);
    Skills().ReleaseAttack(kAttack);
    // A melee attack sets the animator's parameter and leaves the state as it is, so "Idle"
    // together with an "Attack" of 1 means that the combo was chosen.
    EXPECT_TRUE(InState("Idle"));
    EXPECT_EQ(AttackParam(), 1);
    EXPECT_THAT(mSender->TakeCustoms(), SizeIs(2u)) << "only the first dash";

    // A later combo step never dashes.
    Step(1, 2);
    // The cooling down is over and the target still stands at 5, inside the band, so the combo
    // state is the one thing that can prevent the dash.
    Play("normalAttack_Combo_1");
    Skills().ReleaseAttack(kAttack);
    EXPECT_FALSE(InState("Dash"));
}

TEST_F(SkillComponentTest, WithoutADashDistanceOrAHitShapeRowThereIsNoDash) {
    // At 5 the target is where a dash would be drawn if the settings were there, so what is
    // missing from the tables decides the outcome.
    const Ref<NpcObject> target = Other<NpcObject>({0, 0, 5});
    mRole->mLockTarget = target;
    Skills().ReleaseAttack(kAttack);
    EXPECT_EQ(AttackParam(), 1) << "no DashMaxDistance: melee";
    EXPECT_THAT(mSender->TakeCustoms(), IsEmpty());

    // Kept: a missing hit-shape row holds back the dash and the attack alike.
    AnimatorOf(mRole)->SetInteger("Attack", 0);
    SkillData::mSkillRangeInfoDic.Clear();
    Skills().ReleaseAttack(kAttack);
    // The press above left the parameter at 1 and the test put it back to 0, so a 0 here means
    // this attack was refused.
    EXPECT_EQ(AttackParam(), 0);
    EXPECT_THAT(mLog.Errors(), ElementsAre(HasSubstr("skillRange is null:1")));
}

TEST_F(SkillComponentTest, EachReleasedSkillPathSendsOneCastAndARollBackDoesNotTurn) {
    const Ref<NpcObject> target = Other<NpcObject>({5, 0, 0});
    mRole->mLockTarget = target;
    // Both rows ask for a turn towards the target, which stands to the side on x. The role faces
    // along z at first, so the part of its forward direction that is 1 tells whether it turned.
    Skill(10, "Skill_RollBack")->mTurn2Target = true;
    Skill(11, "Common_Skill_AOE1")->mTurn2Target = true;
    Skills().ReleaseSkill(10, {});
    EXPECT_EQ(Skills().SkillId, 10);
    EXPECT_NEAR(mRole->Transform()->Forward().z, 1, 1e-4f) << "the roll-back does not turn";
    std::vector<int> sent = Sent();
    // Other messages may go out beside the cast, so the test counts message 200 alone: two would
    // be a double cast.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 200), 1);

    Skills().ReleaseSkill(11, {});
    EXPECT_NEAR(mRole->Transform()->Forward().x, 1, 1e-4f) << "turned to the lock target";
    sent = Sent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 200), 1);

    Skills().ReleaseSkill(12, {});
    // The skill id is taken over even though the row is missing, but nothing is sent and the error
    // names the id.
    EXPECT_EQ(Skills().SkillId, 12);
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_THAT(mLog.Errors(), ElementsAre(HasSubstr("ReleaseSkill null:12")));
}

TEST_F(SkillComponentTest, OnlyAttackType8KeepsTheSkillMovementRunning) {
    const auto move = MakeShared<SkillActionInfo>();
    move->mId = 5;
    move->mDistance = 3;
    move->mFrame = 10;
    SkillData::mSkillActionDic[5] = move;
    Skill(20, "Common_Skill_AOE1")->mAttackType = 8;
    Skill(21, "Common_Skill_AOE1");
    // The movement is started once. Skill 20, of attack type 8, has to leave it running so that
    // skill 21 is still able to stop it.
    Skills().OnSkillMovementCallback(5);
    ASSERT_TRUE(mRole->IsAnimatorMoving);
    Skills().ReleaseSkill(20, {});
    EXPECT_TRUE(mRole->IsAnimatorMoving);
    Skills().ReleaseSkill(21, {});
    EXPECT_FALSE(mRole->IsAnimatorMoving);
}

TEST_F(SkillComponentTest, ControlIsHeldOnlyByAnAttackOrSkillWhoseRowSaysSo) {
    // A control state of 0 is what takes control away. The checks below go through the conditions
    // that must hold together with it: a skill state, a row, and no archer's shot.
    Skill(30, "Common_Skill_AOE1")->mControlState = 0;
    Skills().SkillId = 30;
    EXPECT_TRUE(Skills().SkillControlState()) << "idle";
    Play("Skill1");
    EXPECT_FALSE(Skills().SkillControlState());
    Skills().SkillId = 31;
    EXPECT_TRUE(Skills().SkillControlState()) << "no row";
    Skills().SkillId = 30;
    // The base layer is still in "Skill1", which took control away above. The shot on layer 1
    // gives it back for an archer.
    mRole->mIsArrow = true;
    Play("normalAttack_Combo_1", 1);
    EXPECT_TRUE(Skills().SkillControlState()) << "an archer shooting";
}

TEST_F(SkillComponentTest, AnArcherInNormalIdleWaitsForIdleAndThenShootsOnce) {
    mRole->mIsArrow = true;
    Play("NormalIdle");
    // The command is remembered while the archer is still in "NormalIdle". The press moves the
    // body to "Idle", and the clip event then turns the command into a shot.
    Skills().ArrowAttackCommand = true;
    Skills().ReleaseAttack(kAttack);
    EXPECT_TRUE(InState("Idle"));
    Skills().OnArrowAttackCommandEvent();
    EXPECT_FALSE(Skills().ArrowAttackCommand);
    EXPECT_TRUE(InState("normalAttack_Combo_1", 1));
    // Layer 1 is put back to "Idle", so a second shot from the same command would be visible
    // there.
    Play("Idle", 1);
    Skills().OnArrowAttackCommandEvent();
    EXPECT_TRUE(InState("Idle", 1)) << "the command is spent";
}

TEST_F(SkillComponentTest, AMeleeHitFrameReportsItsComboSkillWithOrWithoutTargets) {
    // The index needs more than 32 bits, so a report that cut it to an `int` would show different
    // bytes.
    Skills().SkillIndex = 0x123456789;
    // The text is the combo step and the shape number, both counted from 1: "2,1" is skill 1000 +
    // 1 with its first shape. No unit stands in it, and the report goes out all the same.
    Skills().OnSkillReleaseStartIndexEvent("2,1");
    EXPECT_EQ(Skills().SkillId, 1001);
    // 202: the skill, no unit, the zero point, the cast index, worked out by hand.
    EXPECT_THAT(mSender->TakeHex(), ElementsAre("07080004ca00000005e9030000000000000a0000000000000000"
                                                "0589674523010000000600000000060000000006000000000600000000"));

    // A shape number past the skill's shapes is logged; the report still goes out.
    SkillData::mSkillInfoDic[1000]->mRangeIdStr = "1,1";
    // The parsed ids are dropped so that the new text is read again. It now holds two shapes, and
    // the 3 in "1,3" is past them.
    SkillData::mSkillInfoDic[1000]->mRangeIds = nullptr;
    Skills().OnSkillReleaseStartIndexEvent("1,3");
    EXPECT_THAT(mLog.Errors(), ElementsAre(HasSubstr("1000 rangeIndex:3 length:2")));
    EXPECT_THAT(Sent(), ElementsAre(202));

    // Step 6, step 0 and a text without numbers send nothing.
    for (const char* bad : {"6,1", "0,1", "x"}) Skills().OnSkillReleaseStartIndexEvent(bad);
    EXPECT_THAT(Sent(), IsEmpty());
    // The id is still the one of the last valid event, so the three bad texts changed nothing.
    EXPECT_EQ(Skills().SkillId, 1000);
}

TEST_F(SkillComponentTest, TheHitStopOfAHitSlowsTimeForItsRealSecondsAndReportsTheResume) {
    // Time runs at 0.1 for 0.2 s, the report is sent without delay, and hits 0 and 2 cause it. Hit
    // 1 is left out of the list so that it can be tried first.
    HitStop(1000, 0.1f, 0.2f, 0, "0,2");
    Skills().SkillIndex = 0x123456789;
    Skills().ActionPoint(1000, 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(Sent(), IsEmpty()) << "hit number 1 is not in the list";

    Skills().ActionPoint(1000, 0);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    // 206 with the cast index as a 64-bit integer, worked out by hand.
    EXPECT_THAT(mSender->TakeHex(), ElementsAre("07020004ce000000058967452301000000"));
    // Six frames of 0.03 s make 0.18 s, just short of the 0.2; two more make 0.24. At a tenth of
    // the speed game time has moved by 0.024 s, so the end can only come from the real clock.
    Tick(6, 0.03);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    Tick(2, 0.03);
    EXPECT_EQ(Time::Scale(), 1) << "after 0.2 s of real time";

    // A negative stop means no hit-stop and no report; so does the low quality.
    HitStop(1000, -1, 0.2f, 0, "0");
    Skills().ActionPoint(1000, 0);
    // A working row is put back before the quality is lowered, or the negative stop would still be
    // the reason for the silence.
    HitStop(1000, 0.1f, 0.2f, 0, "0");
    mPrefs->SetGameOptions_Quality("Low");
    Skills().ActionPoint(1000, 0);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(SkillComponentTest, ADelayedResumeReportsTheCastOfItsHitOnceAndNeverForTheModelsNextUnit) {
    // The two times run side by side from the hit: the slowdown ends after 0.2 s and the report is
    // due after 0.5 s.
    HitStop(1000, 0.1f, 0.2f, 0.5f, "0");
    Skills().SkillIndex = 41;
    Skills().ActionPoint(1000, 0);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    // After 0.3 s the clock is back to normal while the report still waits. The second hit falls
    // into that gap, and its cast index 42 must not replace the 41 already stored.
    Tick(10, 0.03);  // the hit-stop ends within the wait
    Skills().SkillIndex = 42;
    Skills().ActionPoint(1000, 0);
    EXPECT_EQ(Time::Scale(), 1) << "a hit while the report waits neither reports nor slows time";
    EXPECT_THAT(Sent(), IsEmpty());
    // This brings the total to 0.54 s, past the delay of 0.5, so the single report goes out.
    Tick(8, 0.03);
    // The report names the cast that was hit, not the one that runs when the timer fires.
    EXPECT_THAT(mSender->TakeCustoms(), ElementsAre("206 41L"));

    // A report armed before the model went back to the pool does not reach its next unit.
    Skills().ActionPoint(1000, 0);
    // Clearing has to cancel the waiting report. Without that the 0.9 s below would be long enough
    // for it to be sent under the next unit.
    Skills().Clear();
    Skills().UnitObject = mRole;
    Skills().Init();
    Tick(30, 0.03);
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(SkillComponentTest, AScriptRunsTheHitStopsTimerCallbacks) {
    LuaEnvironment lua;
    lua.Globals().Set("skills", mRole->SkillComponent);
    // The second value is the time scale and the third the real seconds it lasts. The clock reads
    // 0.25 right after the call and 1 after 0.24 s.
    lua.Run("skills:ActionPointDelayComplete({ 0, float(0.25), float(0.2) })", "delayed stop");
    EXPECT_FLOAT_EQ(Time::Scale(), 0.25f);
    Tick(8, 0.03);
    EXPECT_EQ(Time::Scale(), 1) << "after 0.2 s of real time";
    // The resume callback sends the cast index it is given, here 77, and not the index the
    // component holds.
    lua.Run("skills:OnTimerScaleResumeComplete({ int64(77) })", "resume");
    EXPECT_THAT(mSender->TakeCustoms(), ElementsAre("206 77L"));
}

TEST_F(SkillComponentTest, TheBowShotAimsAtTheLockTargetAndNamesItOnlyWithinRange) {
    // Both distances are 10, so the target at 12 is out of range and the one at 8 is within it.
    mRole->mParabolaDistance1 = 10;
    mRole->mParabolaDistance2 = 10;
    const Ref<NpcObject> target = Other<NpcObject>({0, 0, 12});
    target->Ident = {9, 3};
    mRole->mLockTarget = target;
    Skills().OnSendRemote2Server(1);
    // The shot is aimed at the target's position even from out of range. What the range decides is
    // whether the target is named in the message.
    EXPECT_EQ(Skills().RemotePosition, Vector3(0, 0, 12));
    EXPECT_THAT(mSender->TakeCustoms(), ElementsAre(HasSubstr("200 ")));
    target->SetPosition({0, 0, 8});
    Skills().OnSendRemote2Server(1);
    EXPECT_THAT(mSender->TakeCustoms(), ElementsAre(HasSubstr("9-3")));

    // Clip steps are counted from 1, so 0 is refused with an error and no cast is sent.
    Skills().OnSendRemote2Server(0);
    EXPECT_THAT(mLog.Errors(), ElementsAre(HasSubstr("OnSendRemote2Server error:0")));
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(SkillComponentTest, TheThreeArrowShotLoosesThreeProjectilesAndNoRangeGivesAFlatArc) {
    // The projectiles are listed by this manager, which this test adds for itself because it has
    // to look at the steps.
    const Ref<EffectManager> effects = mLaunch->AddComponent<EffectManager>();
    mRole->mAttackId = 20110204;
    Skill(20110204, "Skill_Parabola");
    Skill(20110205, "Skill_Parabola");
    Skills().RemotePosition = {0, 0, 6};
    Skills().SkillIndex = 5;
    Skills().OnRemoteReleaseStartIndexEvent(1);
    List<Shared<Common_Skill_Parabola>> flights;
    for (const Shared<ISkillStep>& step : effects->SkillSteps()) flights.Add(step.As<Common_Skill_Parabola>());
    ASSERT_THAT(flights, SizeIs(3u));
    // The order is straight ahead, left, right. No projectile carries both marks, and the one in
    // the middle carries neither.
    EXPECT_TRUE(!flights[0]->mLeft && !flights[0]->mRight);
    EXPECT_TRUE(flights[1]->mLeft && !flights[1]->mRight);
    EXPECT_TRUE(!flights[2]->mLeft && flights[2]->mRight);
    for (const auto& flight : flights) {
        EXPECT_EQ(flight->mEndPos, Vector3(0, 0, 6));
        EXPECT_EQ(flight->SkillIndex, 5);
        // Without a bow range the share would be infinite.
        EXPECT_EQ(flight->mDiatancePer, 0);
    }
}

TEST_F(SkillComponentTest, TheFirstExtendCallbackUnderAKeyHoldsUntilItIsRemoved) {
    int first = 0;
    int second = 0;
    Skills().AddSkillExptendCallBack("Pallumo_Skill2_1", [&] { ++first; });
    // The second callback is added under a key that is taken. It must neither replace the first
    // nor run beside it.
    Skills().AddSkillExptendCallBack("Pallumo_Skill2_1", [&] { ++second; });
    Skills().OnSkillExptendCallBackEvent("Pallumo_Skill2_1");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    Skills().RemoveSkillExptendCallBack("Pallumo_Skill2_1");
    Skills().OnSkillExptendCallBackEvent("Pallumo_Skill2_1");
    EXPECT_EQ(first, 1);
    // A callback that removes itself is safe.
    Skills().AddSkillExptendCallBack("k", [&] { Skills().RemoveSkillExptendCallBack("k"); });
    Skills().OnSkillExptendCallBackEvent("k");
    // The callback has removed itself by now, so this event finds nothing under the key and must
    // pass quietly.
    Skills().OnSkillExptendCallBackEvent("k");
}

TEST_F(SkillComponentTest, TheCameraShakesForTheLocalSideAndTheFightingNpcKindsOnly) {
    const Ref<_CameraShake> shaker = Spawn<_CameraShake>("Shake");
    shaker->cameras = {Spawn<Camera>("Camera")};
    // The component reaches the shaker through this static pointer. It is set back to null at the
    // end, so later tests do not find an object of this one.
    _CameraShake::instance = shaker;
    const auto row = MakeShared<CameraShakeInfo>();
    row->mId = 1;
    row->mNumofShakes = 2;
    row->mShakeAmount = {1, 1, 1};
    row->mSpeed = 10;
    SkillData::mCameraShakeInfoDic[1] = row;
    // Gives the unit a new component of its own, raises the shake event and reads the flag. The
    // flag is cleared first, since a shake started for the unit before would otherwise count for
    // this one.
    const auto shakesFor = [&](const Ref<IUnitObject>& unit) {
        shaker->shaking = false;
        unit->SkillComponent = unit->Object()->AddComponent<SkillComponent>();
        unit->SkillComponent->UnitObject = unit;
        unit->SkillComponent->Init();
        unit->SkillComponent->OnCameraShakeEvent(1);
        return shaker->shaking;
    };
    const Ref<NpcObject> npc7 = Other<NpcObject>({});
    npc7->NpcType = 7;
    const Ref<NpcObject> npc8 = Other<NpcObject>({});
    npc8->NpcType = 8;
    const Ref<PartnerNpcObject> stranger = Other<PartnerNpcObject>({});
    EXPECT_TRUE(shakesFor(npc7));
    EXPECT_FALSE(shakesFor(npc8));
    EXPECT_FALSE(shakesFor(Other<PlayerObject>({})));
    EXPECT_FALSE(shakesFor(stranger));
    EXPECT_TRUE(shakesFor(mRole));

    // A radial blur with fewer than three parts stops the shake too.
    row->mRadioBlur = "0.5,10";
    EXPECT_FALSE(shakesFor(mRole));
    EXPECT_THAT(mLog.Errors(), testing::Contains(HasSubstr("RadioBlur param error:0.5,10")));
    // The blur text is emptied along with lowering the quality, so that the quality alone is left
    // to stop the shake.
    mPrefs->SetGameOptions_Quality("Low");
    row->mRadioBlur = "";
    EXPECT_FALSE(shakesFor(mRole));
    _CameraShake::instance = nullptr;
}

TEST_F(SkillComponentTest, TheClipsBlurTheCameraOnlyForTheLocalPlayerAboveLowQuality) {
    const Ref<Kotrel_Blur> blur = Spawn<Kotrel_Blur>("Blur");
    // The blur is switched off at the start, so that finding it on means the event did it.
    blur->SetEnabled(false);
    mCameras->mBlur = blur;
    const Ref<NpcObject> npc = Other<NpcObject>({});
    npc->SkillComponent = npc->Object()->AddComponent<SkillComponent>();
    npc->SkillComponent->UnitObject = npc;
    npc->SkillComponent->OnAnimatorBlurStartEvent();
    EXPECT_FALSE(blur->Enabled());
    Skills().OnAnimatorBlurStartEvent();
    EXPECT_TRUE(blur->Enabled());
    mPrefs->SetGameOptions_Quality("Low");
    // At low quality the end event is ignored just like the start event, so a blur that is already
    // running stays on until an end event arrives at a higher quality.
    Skills().OnAnimatorBlurEndEvent();
    EXPECT_TRUE(blur->Enabled());
    mPrefs->SetGameOptions_Quality("Mid");
    Skills().OnAnimatorBlurEndEvent();
    EXPECT_FALSE(blur->Enabled());
}

TEST_F(SkillComponentTest, APartnerCastsTheNormalSkillOfItsPack) {
    const Ref<NpcObject> partner = Other<NpcObject>({});
    partner->SetConfigId(77);
    partner->SkillComponent = partner->Object()->AddComponent<SkillComponent>();
    partner->SkillComponent->UnitObject = partner;
    // The lookup goes from the unit's config id to its row, from there to the skill pack, and on
    // to the skill. The event is raised three times with one more link in place, so the first two
    // stop at different errors.
    partner->SkillComponent->OnPartnerSkillEvent();
    const auto npc = MakeShared<NpcItem>();
    npc->ID = 77;
    npc->SkillStr = 5;
    NpcData::mNpcDic[77] = npc;
    partner->SkillComponent->OnPartnerSkillEvent();
    EXPECT_THAT(mLog.Errors(), ElementsAre(HasSubstr("OnPartnerSkillEvent npcData is null:77"),
                                           HasSubstr("OnPartnerSkillEvent() nsp is null:5")));
    EXPECT_THAT(Sent(), IsEmpty());
    const auto pack = MakeShared<NpcSkillPak>();
    pack->ID = 5;
    // Skill 1003 is one of the five combo rows made by the constructor, so the last link is
    // complete.
    pack->NormalSkill = 1003;
    NpcData::mNpcSkillPakDic[5] = pack;
    partner->SkillComponent->OnPartnerSkillEvent();
    const std::vector<int> sent = Sent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 200), 1);
    // The shared cleanup does not empty these two tables, so the test does it itself.
    NpcData::mNpcDic.Clear();
    NpcData::mNpcSkillPakDic.Clear();
}

TEST_F(SkillComponentTest, SwitchingTheComponentOffStopsAUnitThatFollowsNoLeader) {
    // A leader id of 1 means the unit follows a team and has to keep moving; 0 means it follows
    // nobody and has to stop.
    for (const int64_t leader : {int64_t{1}, int64_t{0}}) {
        SetProperty(mRole, "TeamFollowRGUID", Var(VarType::Int64, leader));
        mRole->SetIsMoving(true);
        Skills().SetEnabled(false);
        EXPECT_EQ(mRole->IsMoving(), leader >= 1) << leader;
        // Switched on again, so that the next pass has a component to switch off.
        Skills().SetEnabled(true);
    }
}

// ---- Skill movement and push-back

class SkillMoveTest : public SkillComponentTest {
protected:
    // Action 1 is 3 units in 10 frames. The role is put into the attack state because the movement
    // goes on for as long as that state lasts.
    SkillMoveTest() {
        Engine::SetTargetFrameRate(30);
        Action(1, 3, 10);
        mRole->FSMComponent->EnterState(std::string(FSMDefine::FSMSTATE_ATTACK));
    }
    // A frame of `seconds` as the unit's tick runs it.
    void Frame(double seconds = kFrameSeconds) {
        // Leaves out the timers that `Tick` runs, since the moves are driven by the component's
        // own update.
        Step(1, seconds);
        Skills().OnUpdate();
    }
    // Gives the role a buff component and puts the buff straight into its list. With this buff a
    // move stops at the end of its frames instead of going on with the attack state.
    void HoldBuff11() {
        const Ref<BuffComponent> buffs = mRole->ModelObject->AddComponent<BuffComponent>();
        buffs->UnitObject = mRole;
        buffs->Init();
        mRole->BuffComponent = buffs;
        const auto hold = MakeShared<IBuff>();
        hold->mBuffType = BuffType_11;
        buffs->GetAllBuffList()->Add(hold);
    }
    // Writes one movement row. The casts narrow the frame count and the dynamic flag to the widths
    // the row stores, so values beyond those would be cut.
    static void Action(int id, float distance, int frames, bool orient = true, int dynamic = 0) {
        const auto row = MakeShared<SkillActionInfo>();
        row->mId = id;
        row->mDistance = distance;
        row->mFrame = static_cast<int16_t>(frames);
        row->mMoveOrient = orient;
        row->mDynamic = static_cast<uint8_t>(dynamic);
        SkillData::mSkillActionDic[id] = row;
    }
    // The role faces along z, so a forward move raises this value and a push back from a boss in
    // front lowers it.
    float Z() const { return mRole->Position().z; }
};

TEST_F(SkillMoveTest, AMoveCoversItsDistanceInItsFramesAndReportsItsSpeedPerSecond) {
    struct Case {
        float distance;
        int frames;
        float perFrame;
        const char* speed;
    };
    // Distance over frames gives the step, and 30 of those the speed: 3 / 10 is 0.3 a frame and 9
    // a second. For -2 in 4 frames the step is -0.5, while the reported speed is a plain 15.
    for (const Case c : {Case{3, 10, 0.3f, "9f"}, Case{-2, 4, -0.5f, "15f"}}) {
        // Back to the origin, so that the position after one frame is the length of one step.
        mRole->SetPosition({});
        Action(1, c.distance, c.frames);
        Skills().OnSkillMovementCallback(1);
        EXPECT_EQ(LogicalState(mRole), FSMDefine::FSMSTATE_SKILL);
        Frame();
        EXPECT_NEAR(Z(), c.perFrame, 1e-4f);
        const std::vector<std::string> reports = mSender->TakeCustoms();
        ASSERT_THAT(reports, SizeIs(1u));
        // Mode 7168, from, to, the speed, and the turn speed of pi.
        EXPECT_THAT(reports[0], HasSubstr("301 7168"));
        EXPECT_THAT(reports[0], HasSubstr(c.speed));
        EXPECT_THAT(reports[0], HasSubstr("3.14159"));
    }
}

TEST_F(SkillMoveTest, TheMoveEndsAtIdleAndStopsAtItsFramesOnlyUnderTheHoldingBuff) {
    Skills().OnSkillMovementCallback(1);
    mRole->FSMComponent->EnterState(std::string(FSMDefine::FSMSTATE_IDLE));
    Frame();
    // A second frame shows that the move has ended and was not merely held back for one frame.
    Frame();
    EXPECT_EQ(Z(), 0);
    EXPECT_THAT(Sent(), IsEmpty());

    // Kept: past its frames the move goes on while the attack state lasts.
    mRole->FSMComponent->EnterState(std::string(FSMDefine::FSMSTATE_ATTACK));
    Skills().OnSkillMovementCallback(1);
    for (int frame = 0; frame < 12; ++frame) Frame();
    // Twelve frames are two more than the row has, and the role has gone 3.6 instead of stopping
    // at 3, with one report for each frame.
    EXPECT_NEAR(Z(), 12 * 0.3f, 1e-3f);
    EXPECT_THAT(Sent(), SizeIs(12u));

    HoldBuff11();
    // The move is past its 10 frames already, so the first frame under the buff ends it, without
    // another step or report.
    Frame();
    EXPECT_FALSE(mRole->IsAnimatorMoving);
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(SkillMoveTest, AMoveOrPushBackOfTheModelsLastUnitDoesNotCarryTheNext) {
    GameData::mGameDataDic.Set("ColliderMoveSpeed", "6");
    GameData::mGameDataDic.Set("ColliderMoveFrame", "5");
    mCameras->mBoss = Other<NpcObject>({0, 0, 1});
    mCameras->BossIsCollide = true;
    mCameras->BossRadius = 1;
    // The two settings were added after the constructor's `Init`, so it runs once more with them
    // in the table.
    Skills().Init();
    Skills().OnSkillMovementCallback(1);
    Skills().StartColliderMove();
    // Both a skill move and a push-back are under way, with a boss close enough to push. `Clear`
    // has to end them both.
    Skills().Clear();
    Skills().UnitObject = mRole;
    Skills().Init();
    // The attack state is entered again on purpose: it is the state in which a leftover move would
    // go on and show itself.
    mRole->FSMComponent->EnterState(std::string(FSMDefine::FSMSTATE_ATTACK));
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_EQ(mRole->Position(), Vector3());
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(SkillMoveTest, ABlockedCellCostsAFrameAndAnUnturnedMoveSaysSo) {
    // The last two arguments make a move that does not turn the unit and that heeds cells blocked
    // at run time.
    Action(2, 3, 10, false, 1);
    List<int> cells;
    // The blocked spot is 0.3 ahead, just where the first step of 3 / 10 would end, so the frame
    // passes without a move or a report.
    DynamicWalkableManager::Instance()->SetDynamicCollisionSize({0, 0, 0.3f}, cells, 0);
    Skills().OnSkillMovementCallback(2);
    Frame();
    EXPECT_EQ(Z(), 0);
    EXPECT_THAT(Sent(), IsEmpty());
    for (const int cell : cells) DynamicWalkableManager::Instance()->CancelDynamicCollision(cell);
    mRole->SetPosition({0, 0, 2});
    Frame();
    const std::vector<std::string> reports = mSender->TakeCustoms();
    ASSERT_THAT(reports, SizeIs(1u));
    // The report ends with the turn speed. It is 0 for a move that does not turn the unit, where
    // the other moves send pi.
    EXPECT_THAT(reports[0], testing::EndsWith(" 0f"));
    // The walkable manager is shared by the whole program, so its cells are cleared for the tests
    // that follow.
    DynamicWalkableManager::Instance()->Clear();
}

TEST_F(SkillMoveTest, ThePushBackSlidesAwayFromACollidingBossForItsFramesAndEndsTheMove) {
    GameData::mGameDataDic.Set("ColliderMoveSpeed", "6");
    GameData::mGameDataDic.Set("ColliderMoveFrame", "5");
    Skills().Init();
    // Starts just outside the distance of 1.5 that a boss of radius 1 blocks; the move to 1.4
    // further down brings it just inside.
    const Ref<NpcObject> boss = Other<NpcObject>({0, 0, 1.6f});
    mCameras->mBoss = boss;
    mCameras->BossIsCollide = true;
    mCameras->BossRadius = 1;
    ASSERT_FLOAT_EQ(mCameras->GetBossCameraDis(), 1.5f);
    Skills().StartColliderMove();
    Frame();
    EXPECT_THAT(Sent(), IsEmpty()) << "1.6 away from a boss that blocks within 1.5";

    boss->SetPosition({0, 0, 1.4f});
    // The skill move is started so that the end of the push-back has something to end. In the idle
    // state it adds no distance of its own.
    Skills().OnSkillMovementCallback(1);
    mRole->FSMComponent->EnterState(std::string(FSMDefine::FSMSTATE_IDLE));  // the skill move stays still
    Skills().StartColliderMove();
    for (int frame = 0; frame < 5; ++frame) Frame();
    // A speed of 6 a second is 0.2 a frame, and five frames make 1, away from the boss and so
    // towards negative z.
    EXPECT_NEAR(Z(), -1.0f, 1e-3f);
    const std::vector<std::string> reports = mSender->TakeCustoms();
    ASSERT_THAT(reports, SizeIs(5u));
    EXPECT_THAT(reports[0], HasSubstr(" 6f"));
    // A sixth frame has to stay silent, since the push-back has used up its five.
    Frame();
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_FALSE(mRole->IsAnimatorMoving);
}

// The moves are written in frames of a fixed rate; they take their time and cover their ground whatever the rate at
// which frames are drawn.
class SkillMoveAtAnyFrameRate : public SkillMoveTest, public testing::WithParamInterface<int> {
protected:
    // The length of one drawn frame at the rate under test, which differs from the 30 a second
    // that the rows are written in.
    double FrameSeconds() const { return 1.0 / GetParam(); }
    // A second of frames; the time of the last that moved the unit, each move reported with the speed per second.
    double LastMoveIn(std::string_view speed) {
        // Stays 0 when no frame reported a move, which then fails the lower bounds of the callers.
        double last = 0;
        for (int frame = 1; frame <= GetParam(); ++frame) {
            Frame(FrameSeconds());
            const std::vector<std::string> reports = mSender->TakeCustoms();
            for (const std::string& report : reports) EXPECT_THAT(report, HasSubstr(speed));
            if (!reports.empty()) last = frame * FrameSeconds();
        }
        return last;
    }
};

TEST_P(SkillMoveAtAnyFrameRate, AMoveUnderTheHoldingBuffCoversItsDistanceInItsTimeAndStops) {
    HoldBuff11();
    Skills().OnSkillMovementCallback(1);
    Frame(FrameSeconds());
    // The first frame is checked by itself: it covers 1.125 at 8 frames a second and 0.15 at 60.
    // Its report is dropped, and its time is added to the result below.
    EXPECT_NEAR(Z(), 9 * FrameSeconds(), 1e-3f) << "9 a second";
    mSender->TakeCustoms();
    // 3 in 10 frames at 30 a second, then the stop: neither short of it nor past it.
    const double last = FrameSeconds() + LastMoveIn(" 9f");
    // At 8 frames a second two frames cover 2.25 and a third full one would reach 3.375. The last
    // step has to be cut to 0.75, while its report still gives the speed of 9.
    EXPECT_NEAR(Z(), 3, 1e-3f);
    EXPECT_FALSE(mRole->IsAnimatorMoving);
    EXPECT_GE(last, 1.0 / 3 - 1e-6);
    // The end may fall inside a frame, so the last move can be late by less than one frame: at 8 a
    // second it comes at 0.375 s instead of 0.333.
    EXPECT_LT(last, 1.0 / 3 + FrameSeconds());
}

TEST_P(SkillMoveAtAnyFrameRate, AMoveWithoutTheBuffGoesOnAtItsSpeed) {
    Skills().OnSkillMovementCallback(1);
    // The last frame of the second still moves the unit, though the row's own time was over after
    // a third of it.
    EXPECT_NEAR(LastMoveIn(" 9f"), 1, 1e-6);
    EXPECT_NEAR(Z(), 9, 1e-2f) << "a second at 9 a second";
}

TEST_P(SkillMoveAtAnyFrameRate, ThePushBackSlidesItsDistanceInItsTime) {
    GameData::mGameDataDic.Set("ColliderMoveSpeed", "6");
    GameData::mGameDataDic.Set("ColliderMoveFrame", "5");
    Skills().Init();
    mCameras->mBoss = Other<NpcObject>({0, 0, 1.4f});
    mCameras->BossIsCollide = true;
    mCameras->BossRadius = 1;
    Skills().StartColliderMove();
    // 1 away from the boss in 5 frames at 30 a second.
    const double last = LastMoveIn(" 6f");
    // At 8 frames a second the slide takes two frames, 0.75 and then the remaining 0.25. At 60 it
    // takes ten of 0.1. The distance is the same.
    EXPECT_NEAR(Z(), -1, 1e-3f);
    EXPECT_GE(last, 1.0 / 6 - 1e-6);
    EXPECT_LT(last, 1.0 / 6 + FrameSeconds());
}

// The rates lie below, at and above the 30 that the rows are written for. The suffix gives each
// case a readable name made of letters and digits, as the test framework requires.
INSTANTIATE_TEST_SUITE_P(SkillMoveTest, SkillMoveAtAnyFrameRate, testing::Values(8, 30, 60),
                         [](const testing::TestParamInfo<int>& rate) { return std::to_string(rate.param) + "Fps"; });

}  // namespace
}  // namespace kage
