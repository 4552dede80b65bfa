// The hero chains that follow the caster's animator: their hand-overs and messages, the instances they carry from
// step to step and give back, and the ends of casts that an interruption, a newer cast or a model swap cut short.
#include <map>

#include <gmock/gmock.h>

#include "combat/avatar_steps.h"
#include "combat/dy_gyrocore_steps.h"
#include "combat/gyrocore_steps.h"
#include "combat/hero_chain_helpers.h"
#include "combat/i_game_help.h"
#include "combat/skill_component.h"
#include "combat/step_helpers.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/scene_transform.h"
#include "steps_fixture.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/fsm_component.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ChainKind {
    const char* type;
    const char* charge;
    const char* strike;
};
const ChainKind kAvatar{"Pallumo_SAvatar", "Skill2_2", "Skill2_3"};
const ChainKind kGyrocore{"Pallumo_Gyrocore", "Skill3_2", "Skill3_3"};
const ChainKind kDYGyrocore{"Pallumo_DYGyrocore", "Skill3_2", "Skill3_3"};
const ChainKind kChains[] = {kAvatar, kGyrocore, kDYGyrocore};

template <class T>
Shared<ISkillStep> New() {
    return MakeShared<T>();
}

class HeroChainTest : public StepTest {
protected:
    HeroChainTest() {
        mRole->SkillComponent = mRole->Object()->AddComponent<SkillComponent>();
        Animate(mRole);
        IGameHelp::SetEnemyPause(true);
        // Effects 1 to 4: the wind-up's first and second, the charge's and the strike's.
        for (int id = 1; id <= 4; ++id) {
            Template("Prefab/Effect/Mid/E" + std::to_string(id));
            Row(id, "E" + std::to_string(id), true, 3);
        }
    }
    ~HeroChainTest() override { IGameHelp::SetEnemyPause(false); }

    // A model with an animator whose layer 0 has the states of the three chains, idle first.
    static void Animate(const Ref<IUnitObject>& unit) {
        StepTest::Animate(unit, {"Idle", "Wind", "Skill2_2", "Skill2_3", "Skill3_2", "Skill3_3", "Hurt"});
    }
    static void Play(const Ref<IUnitObject>& unit, const char* state) {
        unit->AnimatorComponent->ForcePlayAction(state);
    }

    // A chain skill `id` of `type`: step rows id*10+1 to +3 with their parameter rows, the effects above and a
    // strike of `exuteTime` seconds that reports at `sendTime`.
    Shared<SkillInfo> Chain(int id, std::string_view type, float exuteTime = 2, std::string sendTime = "0.1,0.1") {
        const Shared<SkillInfo> skill = Skill(id, type, {id * 10 + 1, id * 10 + 2, id * 10 + 3});
        for (int step = 1; step <= 3; ++step) {
            StepRow(id * 10 + step, id * 10 + step);
            ParamRow(id * 10 + step, exuteTime, step == 3 ? sendTime : "");
        }
        SkillData::mSkillStepInfoDic[id * 10 + 1]->mSkillAction = "Wind";
        SkillData::mSkillStepInfoDic[id * 10 + 1]->mSkillEffect = 1;
        SkillData::mSkillStepInfoDic[id * 10 + 1]->mSkillEffect1 = 2;
        SkillData::mSkillStepInfoDic[id * 10 + 2]->mSkillEffect = 3;
        SkillData::mSkillStepInfoDic[id * 10 + 3]->mSkillEffect = 4;
        return skill;
    }
    Shared<ISkillStep> Only() const {
        return mEffects->SkillSteps().Count() == 1 ? mEffects->SkillSteps()[0] : nullptr;
    }
    // The ids of the custom messages sent since the last call.
    std::vector<std::string> Sent() {
        std::vector<std::string> ids;
        for (const std::string& custom : mSent->TakeCustoms()) ids.push_back(custom.substr(0, custom.find(' ')));
        return ids;
    }
    static bool InPlay(const Ref<SceneObject>& instance) { return instance && instance->ActiveSelf(); }
};

TEST_F(HeroChainTest, TheGyrocoreChainCarriesItsBallToTheStrikeAndGivesItBackEightTenthsIn) {
    Chain(3, "Pallumo_Gyrocore");
    const Shared<Pallumo_Gyrocore_Step_1> windUp = Start<Pallumo_Gyrocore_Step_1>(SkillData::GetSkillInfo(3), mRole, 7);
    const Ref<SceneObject> ball = windUp->mEffect;
    ASSERT_TRUE(InPlay(ball));
    EXPECT_EQ(ball->Name(), "Prefab/Effect/Mid/E2");
    EXPECT_EQ(EffectOf(ball)->DestroyTime(), kModelPointEffectSeconds);
    EXPECT_EQ(SceneObject::FindComponents<ISkillEffect>().Count(), 2) << "the first effect plays, not kept";
    Frame(3);
    EXPECT_TRUE(Running(windUp));
    EXPECT_TRUE(IGameHelp::GetEnemyPause());

    Play(mRole, "Skill3_2");
    Frame();
    const Shared<Pallumo_Gyrocore_Step_2> charge = Only().As<Pallumo_Gyrocore_Step_2>();
    ASSERT_TRUE(charge);
    EXPECT_EQ(charge->mStep, 2);
    EXPECT_EQ(charge->SkillIndex, 7);
    EXPECT_EQ(charge->mEffect, ball);
    ASSERT_TRUE(InPlay(charge->mEffect1));
    const Ref<SceneObject> own = charge->mEffect1;
    EXPECT_FALSE(IGameHelp::GetEnemyPause());
    EXPECT_THAT(Sent(), IsEmpty());

    Play(mRole, "Skill3_3");
    Frame();
    const Shared<Pallumo_Gyrocore_Step_3> strike = Only().As<Pallumo_Gyrocore_Step_3>();
    ASSERT_TRUE(strike);
    EXPECT_EQ(strike->mStep, 3);
    EXPECT_EQ(strike->mEffect, ball);
    EXPECT_EQ(strike->mEffect1, own);
    // The step sync of skill 3, cast index 7; then its hit reports with no unit, the local player's facing 0 and the
    // zero point.
    EXPECT_THAT(mSent->TakeHex(), ElementsAre("07030004cb000000"
                                              "050300000000000000"
                                              "050700000000000000"));
    const std::string report =
        "07080004ca000000"
        "050300000000000000"
        "0a0000000000000000"
        "050700000000000000"
        "0600000000060000000006000000000600000000";
    // Two report times at 0.1: one report an update, each with the resume of its hit-stop.
    std::vector<std::string> sent;
    for (int frame = 0; frame < 10 && sent.empty(); ++frame) {
        Frame();
        sent = mSent->TakeHex();
    }
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], report);
    EXPECT_EQ(sent[1].substr(6, 10), "04ce000000") << "the resume of the hit-stop";
    EXPECT_GE(strike->mTime, 0.1f);
    Frame();
    EXPECT_THAT(Sent(), ElementsAre("202", "206"));
    while (strike->mTime <= kCarriedEffectSeconds) {
        ASSERT_TRUE(InPlay(ball)) << strike->mTime;
        Frame();
    }
    EXPECT_FALSE(InPlay(ball));
    EXPECT_FALSE(InPlay(own));
    EXPECT_FALSE(strike->mEffect);
    Play(mRole, "Idle");
    Frame();
    EXPECT_TRUE(mEffects->SkillSteps().IsEmpty()) << "the strike ends in idle";
    EXPECT_THAT(Sent(), IsEmpty());
}

// Each chain through each of its ways to the strike, for the local player and another player.
TEST_F(HeroChainTest, EachChainSendsItsSyncAndReportsOnlyForTheLocalPlayer) {
    const Ref<PlayerObject> other = Unit<PlayerObject>("Other", ObjID{3, 1});
    Animate(other);
    int id = 10;
    for (const ChainKind& kind : kChains) {
        for (const bool local : {true, false}) {
            const Ref<IUnitObject> caster = local ? Ref<IUnitObject>(mRole) : Ref<IUnitObject>(other);
            const Shared<SkillInfo> skill = Chain(++id, kind.type, 0.5f, "");
            mLog.Clear();
            Start(skill, caster, id);
            Frame();
            Play(caster, kind.charge);
            Frame();
            Play(caster, kind.strike);
            Frame();
            ASSERT_EQ(mEffects->SkillSteps().Count(), 1) << kind.type;
            EXPECT_EQ(Only()->mStep, 3);
            Frame(20);
            EXPECT_TRUE(mEffects->SkillSteps().IsEmpty()) << kind.type;
            const std::vector<std::string> sent = Sent();
            if (!local) {
                EXPECT_THAT(sent, IsEmpty()) << kind.type;
            } else if (&kind == &kChains[0]) {
                // An empty send-time text: no report, and an error for the local player.
                EXPECT_THAT(sent, ElementsAre("203")) << kind.type;
                EXPECT_TRUE(mLog.Contains("SendTime 没有配置:" + std::to_string(id)));
            } else {
                EXPECT_THAT(sent, ElementsAre("203", "202", "206")) << kind.type << ": the empty text is one time of 0";
            }
            Play(caster, "Idle");
            Frame();
        }
    }
}

TEST_F(HeroChainTest, TheServersStateChangeForcesTheStrikeWithoutASync) {
    int id = 20;
    for (const ChainKind& kind : kChains) {
        ++id;
        Start(Chain(id, kind.type), mRole, id);
        Play(mRole, kind.charge);
        Frame();
        const Shared<ISkillStep> charge = Only();
        ASSERT_EQ(charge->mStep, 2) << kind.type;
        charge->OnStateChange();
        ASSERT_EQ(mEffects->SkillSteps().Count(), 1);
        EXPECT_EQ(Only()->mStep, 3);
        charge->OnStateChange();
        EXPECT_EQ(mEffects->SkillSteps().Count(), 1) << "an ended charge hands over no more";
        Frame();
        EXPECT_TRUE(mRole->AnimatorComponent->IsCurrentState(kind.strike)) << kind.type;
        EXPECT_THAT(Sent(), IsEmpty());
        Play(mRole, "Idle");
        Frame(100);
        Sent();
        EXPECT_TRUE(mEffects->SkillSteps().IsEmpty()) << kind.type;
    }
}

// An interrupted cast leaves no wind-up or charge to hand over on the animation of the next one.
TEST_F(HeroChainTest, AnInterruptedCastEndsInIdleOrWithTheNextCastAndSendsNothingTwice) {
    int id = 30;
    for (const ChainKind& kind : kChains) {
        const Shared<SkillInfo> skill = Chain(++id, kind.type);
        // Hurt on the wind-up, then idle: the wind-up ends and gives its instances back.
        const Shared<ISkillStep> first = Start(skill, mRole, 1);
        Frame();
        Play(mRole, "Hurt");
        Frame(2);
        EXPECT_TRUE(Running(first)) << kind.type;
        Play(mRole, "Idle");
        Frame();
        EXPECT_TRUE(mEffects->SkillSteps().IsEmpty()) << kind.type;

        // A charge left waiting, then a newer cast that reaches its strike: one sync, for the newer cast.
        Start(skill, mRole, 2);
        Play(mRole, kind.charge);
        Frame();
        ASSERT_EQ(Only()->mStep, 2);
        Start(skill, mRole, 3);
        Frame();
        ASSERT_EQ(mEffects->SkillSteps().Count(), 1) << kind.type;
        EXPECT_EQ(Only()->mStep, 1);
        Play(mRole, kind.charge);
        Frame();
        Play(mRole, kind.strike);
        Frame();
        ASSERT_EQ(mEffects->SkillSteps().Count(), 1) << kind.type;
        EXPECT_EQ(Only()->SkillIndex, 3);
        EXPECT_THAT(Sent(), ElementsAre("203"));
        Play(mRole, "Idle");
        Frame(100);
        Sent();
        EXPECT_TRUE(mEffects->SkillSteps().IsEmpty());
    }
    Frame(400);
    EXPECT_TRUE(SceneObject::FindComponents<ISkillEffect>().IsEmpty()) << "every instance is back in the pool";
}

TEST_F(HeroChainTest, AModelSwapGivesBackWhatTheDYChargeHoldsAndEndsTheChain) {
    Start(Chain(40, "Pallumo_DYGyrocore"), mRole, 1);
    const Shared<Pallumo_DYGyrocore_Step_1> windUp = Only().As<Pallumo_DYGyrocore_Step_1>();
    const Ref<SceneObject> clone = windUp->mEffect1;
    const Ref<SceneObject> ball = windUp->mEffect;
    EXPECT_EQ(clone->Name(), "Prefab/Effect/Mid/E1");
    EXPECT_EQ(ball->Name(), "Prefab/Effect/Mid/E2");
    Play(mRole, "Skill3_2");
    Frame();
    const Shared<Pallumo_DYGyrocore_Step_2> charge = Only().As<Pallumo_DYGyrocore_Step_2>();
    ASSERT_TRUE(charge);
    EXPECT_EQ(charge->mClone, clone);
    EXPECT_EQ(charge->mEffect, ball);
    const Ref<SceneObject> own = charge->mEffect1;
    ASSERT_TRUE(InPlay(own));

    mRole->ModelObject->SetName("Model2");
    Play(mRole, "Skill3_3");
    Frame();
    EXPECT_TRUE(mEffects->SkillSteps().IsEmpty()) << "no strike";
    EXPECT_THAT(Sent(), IsEmpty());
    for (const Ref<SceneObject>& instance : {clone, ball, own}) EXPECT_FALSE(InPlay(instance)) << instance->Name();
}

TEST_F(HeroChainTest, TheDYChargeGivesBackItsCloneAsItHandsOverAndTheQualityFolderIsOnlyForSkillRows) {
    SkillData::mSkillEffectInfoDic[1]->mIsSkill = false;
    Template("Prefab/Effect/E1");
    Start(Chain(41, "Pallumo_DYGyrocore", 3), mRole, 1);
    const Ref<SceneObject> clone = Only().As<Pallumo_DYGyrocore_Step_1>()->mEffect1;
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->Name(), "Prefab/Effect/E1");
    Play(mRole, "Skill3_2");
    Frame();
    Play(mRole, "Skill3_3");
    Frame();
    EXPECT_FALSE(InPlay(clone));
    const Shared<Pallumo_DYGyrocore_Step_3> strike = Only().As<Pallumo_DYGyrocore_Step_3>();
    ASSERT_TRUE(strike);
    EXPECT_FALSE(strike->mClone);
    // A clone that a script hands in goes back after 2.2 s; the DY strike does not end in idle.
    const Ref<SceneObject> handed = SceneObject::Create("Prefab/Effect/Mid/E1");
    strike->mClone = handed;
    Play(mRole, "Idle");
    while (strike->mTime <= kCloneSeconds) {
        ASSERT_TRUE(InPlay(handed)) << strike->mTime;
        Frame();
    }
    EXPECT_FALSE(InPlay(handed));
    EXPECT_TRUE(Running(strike)) << "in idle, until its three seconds";
    Frame(30);
    EXPECT_FALSE(Running(strike));
}

// A carried instance that lived out its own lifetime went back by itself and may play for another cast by then: the
// step that still names it leaves it alone.
TEST_F(HeroChainTest, AnInstanceThatWentBackByItselfIsNotGivenBackAgain) {
    Start(Chain(50, "Pallumo_Gyrocore"), mRole, 1);
    const Ref<SceneObject> ball = Only().As<Pallumo_Gyrocore_Step_1>()->mEffect;
    // The wind-up waits past the ball's ten seconds.
    Frame(static_cast<int>(kModelPointEffectSeconds / kFrameSeconds) + 5);
    ASSERT_FALSE(InPlay(ball));
    mEffects->PlayEffect(mRole, 2, 0.0f, nullptr, 0.0f);
    ASSERT_TRUE(InPlay(ball)) << "taken again by another play";
    Play(mRole, "Skill3_2");
    Frame();
    Play(mRole, "Skill3_3");
    Frame(30);
    EXPECT_TRUE(InPlay(ball)) << "the strike left the other play's instance alone";
}

// A load that completes after its step's use has ended, with the object taken again in the same frame for another
// cast, places its instance for its lifetime but leaves the new cast's slot alone.
TEST_F(HeroChainTest, ALateBallIsPlacedButNotKeptByTheNextUseOfItsStep) {
    Chain(60, "Pallumo_Gyrocore");
    Chain(61, "Pallumo_Gyrocore");
    Template("Prefab/Effect/Mid/Other");
    Row(9, "Other", true, 3);
    SkillData::mSkillStepInfoDic[611]->mSkillEffect1 = 9;
    mShelf->later = true;
    const Shared<ISkillStep> first = Start(SkillData::GetSkillInfo(60), mRole, 1);
    mEffects->RemoveSkillStep(first);
    const Shared<Pallumo_Gyrocore_Step_1> second =
        Start<Pallumo_Gyrocore_Step_1>(SkillData::GetSkillInfo(61), mRole, 2);
    ASSERT_EQ(second.Get(), first.Get()) << "the same object, taken again";
    mShelf->Deliver();
    ASSERT_TRUE(second->mEffect);
    EXPECT_EQ(second->mEffect->Name(), "Prefab/Effect/Mid/Other");
    EXPECT_EQ(SceneObject::FindComponents<ISkillEffect>().Count(), 4) << "the late ones are placed all the same";
    mEffects->RemoveSkillStep(second);
    Frame(static_cast<int>(kModelPointEffectSeconds / kFrameSeconds) + 5);
    EXPECT_TRUE(SceneObject::FindComponents<ISkillEffect>().IsEmpty());
}

TEST_F(HeroChainTest, EveryStepWithoutItsRowsPlaysNothingAndEndsAtItsFirstTick) {
    Shared<ISkillStep> (*const steps[])() = {
        &New<Pallumo_SAvatar_Step_1>,    &New<Pallumo_SAvatar_Step_2>,    &New<Pallumo_SAvatar_Step_3>,
        &New<Pallumo_Gyrocore_Step_1>,   &New<Pallumo_Gyrocore_Step_2>,   &New<Pallumo_Gyrocore_Step_3>,
        &New<Pallumo_DYGyrocore_Step_1>, &New<Pallumo_DYGyrocore_Step_2>, &New<Pallumo_DYGyrocore_Step_3>,
    };
    const Shared<SkillInfo> noParams = Skill(70, "Pallumo_Gyrocore", {701, 702, 703});
    for (const int row : {701, 702, 703}) StepRow(row, 9999);
    for (const int64_t skill : {int64_t{70}, int64_t{71}}) {
        for (const auto make : steps) {
            // Step numbers past the skill's rows too.
            for (const int number : {2, 6}) {
                const Shared<ISkillStep> step = make();
                step->OnInit(mRole, skill, number);
                mEffects->AddSkillStep(step);
                Play(mRole, "Skill3_3");
                Frame();
                EXPECT_FALSE(Running(step)) << typeid(*step).name() << " skill " << skill << " step " << number;
            }
        }
    }
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_TRUE(mEffects->SkillSteps().IsEmpty());
}

// Ten thousand casts of the three chains by the local player, other players and NPCs, whose animations move on,
// break off into a hurt, go back to idle, are cancelled or swap their model, or whose caster goes, with effects
// that load late: no step stays behind, no instance stays out of the pool, and no cast syncs twice.
TEST_F(HeroChainTest, TenThousandBrokenCastsLeaveNothingBehindAndSyncEachCastAtMostOnce) {
    Random::Seed(41);
    List<Shared<SkillInfo>> skills;
    int id = 80;
    for (const ChainKind& kind : kChains) {
        for (const bool cancels : {false, true}) {
            const Shared<SkillInfo> skill = Chain(++id, kind.type, 1, "0.1,0.3");
            skill->mSkillCancel = skill->mSkillCancelTotally = cancels;
            skills.Add(skill);
        }
    }
    const char* states[] = {"Idle", "Hurt", "Wind", "Skill2_2", "Skill2_3", "Skill3_2", "Skill3_3"};
    constexpr int kCasters = 8;
    Ref<IUnitObject> casters[kCasters];
    uint32_t serial = 0;
    const auto caster = [&](int index) {
        Ref<IUnitObject>& unit = casters[index];
        if (unit) return unit;
        const ObjID ident(static_cast<uint32_t>(100 + index), ++serial);
        if (index == 0) {
            unit = mRole;
        } else if (index % 2) {
            unit = Unit<NpcObject>("Npc", ident);
            Animate(unit);
        } else {
            unit = Unit<PlayerObject>("Other", ident);
            Animate(unit);
        }
        return unit;
    };
    std::map<std::string, int> syncs;
    const auto count = [&] {
        for (const std::string& custom : mSent->TakeCustoms()) {
            if (custom.starts_with("203 ")) ++syncs[custom.substr(custom.rfind(' ') + 1)];
        }
    };
    mShelf->later = true;
    int64_t cast = 0;
    while (cast < 10000) {
        for (int i = 0; i < 4; ++i) {
            const Ref<IUnitObject> unit = caster(Random::Range(0, kCasters));
            ++cast;
            mEffects->PlaySkill(unit, skills[Random::Range(0, skills.Count())], cast, unit, {}, cast);
        }
        for (int i = 0; i < 6; ++i) {
            const int index = Random::Range(0, kCasters);
            const Ref<IUnitObject> unit = casters[index];
            if (!unit) continue;
            switch (Random::Range(0, 12)) {
                case 0:
                    mEvents->DispatchEvent(ClientEventDefine::Skill_Cancel, Any::Of(unit->Ident));
                    break;
                case 1:
                    unit->ModelObject->SetName("Model" + std::to_string(Random::Range(0, 3)));
                    break;
                case 2:
                    if (index != 0) {
                        SceneObject::Destroy(unit->Object());
                        casters[index] = nullptr;
                    }
                    break;
                default:
                    Play(unit, states[Random::Range(0, 7)]);
                    break;
            }
        }
        if (Random::Range(0, 20) == 0) mShelf->Deliver();
        Frame();
        count();
    }
    for (const Ref<IUnitObject>& unit : casters) {
        if (unit) Play(unit, "Idle");
    }
    Frame(60);
    mShelf->Deliver();
    Frame(static_cast<int>(kModelPointEffectSeconds / kFrameSeconds) + 30);
    count();

    EXPECT_TRUE(mEffects->SkillSteps().IsEmpty());
    EXPECT_TRUE(SceneObject::FindComponents<ISkillEffect>().IsEmpty()) << "every instance is back in the pool";
    EXPECT_FALSE(mTimers->HasTimer("TimerID_TimeScaleResume"));
    EXPECT_TRUE(mShelf->pending.IsEmpty());
    EXPECT_FALSE(syncs.empty());
    for (const auto& [index, sent] : syncs) EXPECT_EQ(sent, 1) << "cast " << index;
}

TEST(HeroChainText, TheHitScheduleFiresOneDueEntryAnUpdate) {
    ISkillStep step;
    List<std::string> entries;
    std::string current;
    StartHitSchedule(";0.2,1,1,601;;0.2,1,1,602,0,7;0.5", entries, current);
    EXPECT_EQ(current, "0.2,1,1,601");
    EXPECT_THAT(entries, ElementsAre("0.2,1,1,602,0,7", "0.5"));
    bool shaken = false;
    std::vector<int> fired;
    for (const float now : {0.1f, 0.2f, 0.2f, 0.4f, 0.5f, 0.6f}) {
        step.mTime = now;
        RunHitSchedule(step, entries, current, std::nullopt, shaken,
                       [&fired](const HurtEntry& entry) { fired.push_back(entry.rangeId); });
    }
    EXPECT_THAT(fired, ElementsAre(601, 602, 0));
    EXPECT_TRUE(current.empty());
}

}  // namespace
}  // namespace kage
