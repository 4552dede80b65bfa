// The area steps: their report schedule, their ends, their effects and the flight to listed positions.
#include "combat/area_steps.h"

#include <cmath>

#include "combat/buff.h"
#include "combat/buff_component.h"
#include "config/combat/skill_info_data.h"
#include "engine/core/engine.h"
#include "engine/core/scene_transform.h"
#include "steps_fixture.h"

namespace kage {
namespace {

using testing::ElementsAre;

// Keeps the number of reports that its use made, which the end resets.
class ReportingArea : public Common_Skill_AOE1 {
public:
    // Reads the count before the base class resets it. A step that is already pooled is skipped,
    // so a second call cannot replace the count with the reset value.
    void OnDestroy() override {
        if (!IsPooled) reports = mRangeIndex;
        Common_Skill_AOE1::OnDestroy();
    }
    // Stays at -1 until the step has ended, which tells a step still running from one that ended
    // with no reports.
    int reports = -1;
};

class AreaStepTest : public StepTest {
protected:
    // Creates the step by hand and not through PlaySkill, which would make the plain kind. As the
    // step must know its caster and skill before it ticks, OnInit comes before it is added.
    Shared<ReportingArea> StartReporting(Ref<IUnitObject> caster, int id) {
        const auto step = MakeShared<ReportingArea>();
        step->OnInit(caster, id, 1);
        mEffects->AddSkillStep(step);
        return step;
    }
};

TEST_F(AreaStepTest, ReportsEachSendTimeOnceAFrameInListOrderAndOnlyForTheLocalPlayer) {
    struct Case {
        const char* sendTime;
        // Reports made by the end of each quarter-second frame, and in all.
        std::vector<int> byFrame;
        // Read from the copy taken at the end, as the step's own index is reset by then.
        int reports;
    };
    const Case cases[] = {
        {"0.2,0.5", {1, 2, 2}, 2},
        {"0.1,0.2", {1, 2, 2}, 2},  // both due in the first frame: the second goes on the next
        {"0.5,0.2", {0, 1, 2}, 2},  // out of order: in list order
        {"0.2,1.5", {1, 1, 1}, 1},  // beyond the end: never
        {"1.0", {0, 0, 0}, 1},      // due in the frame of the end: made before it
        {"", {0, 0, 0}, 0},
    };
    const Ref<PlayerObject> other = Unit<PlayerObject>("Other", ObjID{3, 1});
    const Ref<NpcObject> npc = Unit<NpcObject>("Npc", ObjID{4, 1});
    int id = 100;
    for (const Case& c : cases) {
        // Each case takes a fresh skill id, so no case reads the rows of another.
        AreaSkill(++id, "Skill_AOE1", 1.0f, c.sendTime);
        const Shared<ReportingArea> own = StartReporting(mRole, id);
        const Shared<ReportingArea> others = StartReporting(other, id);
        const Shared<ReportingArea> npcs = StartReporting(npc, id);
        // Three frames of 0.25 s bring the step to 0.75 s, so it still runs. The fourth reaches
        // the execute time of 1 s exactly, as 0.25 adds up without rounding.
        for (const int reports : c.byFrame) {
            Frame(1, 0.25);
            EXPECT_EQ(own->mRangeIndex, reports) << c.sendTime << " at " << own->mTime;
        }
        EXPECT_TRUE(Running(own)) << c.sendTime;
        Frame(1, 0.25);
        EXPECT_FALSE(Running(own)) << c.sendTime << ": ends on the first frame at its execute time";
        EXPECT_EQ(own->reports, c.reports) << c.sendTime;
        // The steps of another player and of an NPC run the same schedule and end with it, but
        // make no reports.
        EXPECT_EQ(others->reports, 0) << c.sendTime;
        EXPECT_EQ(npcs->reports, 0) << c.sendTime;
    }
}

TEST_F(AreaStepTest, EveryAreaKindWithAMissingRowPlaysNothingAndEndsAtItsFirstTick) {
    // The template, effect row and model all exist, so if an effect fails to appear, the missing
    // skill row is the reason.
    Template("Prefab/Effect/Mid/Area");
    Row(50, "Area", true);
    GiveModel(mRole);
    int id = 200;
    for (const char* type : kAreaKinds) {
        // No step row, then a step row without its parameter row.
        for (const bool stepRow : {false, true}) {
            ++id;
            const Shared<SkillInfo> skill = Skill(id, type, {id});
            // The step row names an effect and points at parameter row 9999, which does not exist.
            // The step could find its effect, and still must not play it.
            if (stepRow) StepRow(id, 9999)->mSkillEffect = 50;
            mLog.Clear();
            const Shared<ISkillStep> step = Start(skill, mRole);
            EXPECT_TRUE(mLog.Contains(stepRow ? "SkillStepParamInfo null:9999" : "mStepInfo null:"))
                << type << ": " << testing::PrintToString(mLog.Lines());
            Frame();
            EXPECT_FALSE(Running(step)) << type << (stepRow ? " without its parameter row" : " without its step row");
        }
    }
    // An execute time that is no number would never come.
    const Shared<ISkillStep> endless = Start(AreaSkill(++id, "Skill_AOE1", std::nanf("")), mRole);
    Frame();
    EXPECT_FALSE(Running(endless));

    // Runs on well past the end, so that an effect started with a delay would show up too.
    Frame(100);
    EXPECT_TRUE(SceneObject::FindComponents<ISkillEffect>().IsEmpty());
}

TEST_F(AreaStepTest, FlyingEffectsLeaveAfterTheDelayAndTheImpactsFollowTheFlightTime) {
    Template("Prefab/Effect/Mid/Dart");
    Template("Prefab/Effect/Mid/Burst");
    Row(60, "Dart", true, 5);
    Row(61, "Burst", true, 5);
    GiveModel(mRole);
    const Shared<SkillInfo> skill = AreaSkill(62, "Skill_MutiPositionFlyAOE", 3);
    SkillData::mSkillStepInfoDic[62]->mSkillEffect1 = 60;
    SkillData::mSkillStepInfoDic[62]->mSkillEffect2 = 61;
    const Shared<SkillStepParamInfo> param = SkillData::mSkillStepParamInfoDic[62];
    // The delay before the effects leave. mFlySpeed is used as the flight time in seconds: half a
    // second, however far the point is.
    param->NextStepTime = 0.05f;
    param->mFlySpeed = 0.5f;
    // Speeds are per frame at the target rate.
    Engine::SetTargetFrameRate(30);

    const List<Vector3> points{{3, 0, 0}, {0, 0, 6}, {-3, 0, 3}};
    mEffects->PlaySkill(mRole, skill, 1, points, 1);
    // No other step is running, so the one just started is at index 0. The second flight below
    // relies on the same, after the first has ended.
    const Shared<Common_Skill_MutiPositionFlyAOE> step =
        mEffects->SkillSteps()[0].As<Common_Skill_MutiPositionFlyAOE>();
    ASSERT_TRUE(step);
    Frame();
    EXPECT_TRUE(step->mEffects.IsEmpty()) << "not before the delay";
    Frame();
    ASSERT_EQ(step->mEffects.Count(), 3);
    // Each effect has a speed of its own, since all of them arrive together: a point twice as far
    // needs twice the speed.
    ASSERT_EQ(step->mSpeeds.Count(), 3);
    // At a thirtieth of a second a frame, this is 15 frames in all, or 0.5 s, of which the delay
    // took a part, so the flight is not over. Three more frames take it past half a second, and
    // the impacts play.
    Frame(13);
    EXPECT_FALSE(step->mEffect2Played);
    Frame(3);
    EXPECT_TRUE(step->mEffect2Played) << "past half a second of flight";
    for (int index = 0; index < 3; ++index) {
        EXPECT_LT(Vector3::Distance(step->mEffects[index]->Transform()->Position(), points[index]), 0.5f) << index;
    }
    Frame(100);
    EXPECT_FALSE(Running(step));
    EXPECT_EQ(points.Count(), 3) << "the caller's list is the caller's";

    // Without a flight time the copies are at their points on their first frame.
    param->mFlySpeed = 0;
    mEffects->PlaySkill(mRole, skill, 2, points, 2);
    const Shared<Common_Skill_MutiPositionFlyAOE> quick =
        mEffects->SkillSteps()[0].As<Common_Skill_MutiPositionFlyAOE>();
    // The delay still applies, so two frames are needed before the copies exist.
    Frame(2);
    ASSERT_EQ(quick->mEffects.Count(), 3);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(quick->mEffects[index]->Transform()->Position(), points[index]) << index;
    }
    // With no flight time there is nothing to divide the distance by, so the speeds are 0 and the
    // copies are placed straight at their points.
    EXPECT_THAT(quick->mSpeeds, ElementsAre(0, 0, 0));
}

TEST_F(AreaStepTest, TheDynamicEffectRidesOnAPlayerForATenthOfASecondAndNotOnAnNpc) {
    Template("Prefab/Effect/Mid/Wave");
    Row(70, "Wave", true, 5);
    const Shared<SkillInfo> skill = AreaSkill(70, "Skill_DynamicAOE", 1, "0.3,0.6");
    SkillData::mSkillStepInfoDic[70]->mSkillEffect = 70;
    const Ref<NpcObject> npc = Unit<NpcObject>("Npc", ObjID{4, 1}, {5, 0, 0});

    const Shared<Common_Skill_DyanmicAOE> own = Start<Common_Skill_DyanmicAOE>(skill, mRole);
    ASSERT_TRUE(own->mEffect);
    const Ref<ISkillEffect> riding = EffectOf(own->mEffect);
    // The effect is tied to the player's transform and would move along with him until it is let
    // go.
    EXPECT_EQ(riding->BandTransform(), mRole->Transform());
    const Shared<Common_Skill_DyanmicAOE> npcs = Start<Common_Skill_DyanmicAOE>(skill, npc);
    EXPECT_FALSE(npcs->mEffect);
    // Two frames are short of 0.1 s and four are past it, so the tie is checked on both sides of
    // the limit.
    Frame(2);
    EXPECT_TRUE(riding->BandTransform());
    Frame(2);
    EXPECT_FALSE(riding->BandTransform()) << "left where it was after 0.1 s";
    // Ten frames in all pass the first send time of 0.3 s, and the nine after them pass 0.6 s. The
    // NPC's step has the same times and reports nothing.
    Frame(6);
    EXPECT_EQ(own->mRangeIndex, 1);
    EXPECT_EQ(npcs->mRangeIndex, 0);
    Frame(9);
    EXPECT_EQ(own->mRangeIndex, 2);
}

TEST_F(AreaStepTest, EachKindPlaysItsEffectsWhereItsRowsItsInputsAndTheCastersBuffLayerSay) {
    for (const char* name : {"Ring", "Mark", "Layer"}) Template(std::string("Prefab/Effect/Mid/") + name);
    Row(81, "Ring", true, 5);
    Row(82, "Mark", true, 5);
    Row(83, "Layer", true, 5);
    Animate(mRole, {"Idle", "Cast"});
    mRole->SetPosition({1, 0, 2});
    const Ref<BuffComponent> buffs = mRole->ModelObject->AddComponent<BuffComponent>();
    buffs->UnitObject = mRole;
    buffs->Init();
    mRole->BuffComponent = buffs;
    // The buff is put straight into the list, so the test sets its layer by hand and no buff logic
    // runs to add it.
    const auto marked = MakeShared<IBuff>();
    marked->mBuffId = 1001;
    buffs->GetAllBuffList()->Add(marked);
    // Where the instances of each effect stand, as they are in play now.
    const auto playing = [](std::string_view name) {
        List<Vector3> at;
        for (const Ref<ISkillEffect>& effect : SceneObject::FindComponents<ISkillEffect>()) {
            // Matches by the end of the name, so the instance's name may have something in front
            // of the template's.
            if (effect->Object()->Name().ends_with(name)) at.Add(effect->Transform()->Position());
        }
        return at;
    };
    const Ref<Animator> animator = mRole->ModelObject->GetComponent<Animator>();

    // The base kind: the buff layer's effect replaces slot 0 at that layer only; a parabola skill plays no action.
    const Shared<SkillInfo> area = AreaSkill(90, "Skill_AOE1", 0.05f);
    area->mIsParabolaAOE = true;
    SkillData::mSkillStepInfoDic[90]->mSkillEffect = 81;
    SkillData::mSkillStepInfoDic[90]->mSkillAction = "Cast";
    // Buff 1001 at layer 3 plays effect 83 in place of slot 0. At layer 2 the entry does not match
    // and the usual effect 81 plays, so the loop sees one or the other, not both.
    SkillData::mSkillStepInfoDic[90]->mBuffLayerEffectStr = "1001_3,83";
    for (const int lay : {3, 2}) {
        marked->SetLay(lay);
        Start(area, mRole);
        EXPECT_EQ(playing("Layer").Count(), lay == 3 ? 1 : 0) << lay;
        EXPECT_EQ(playing("Ring").Count(), lay == 3 ? 0 : 1) << lay;
        // An update of no length lets the animator take up a state that was just asked for,
        // without moving time on. Without it, the check that Cast is not playing could pass too
        // early.
        animator->Update(0);
        EXPECT_FALSE(mRole->AnimatorComponent->IsCurrentState("Cast"));
        // Three frames are past the execute time of 0.05 s, so the step has ended and the next
        // pass starts with no effects.
        Frame(3);
        EXPECT_TRUE(SceneObject::FindComponents<ISkillEffect>().IsEmpty()) << "given back as the step ends";
    }

    // The aimed kind: slot 0 on the caster and slot 1 at the aimed point, both kept; its action plays regardless.
    const Shared<SkillInfo> aimed = AreaSkill(91, "Skill_TargetAOE1", 1);
    aimed->mIsParabolaAOE = true;
    SkillData::mSkillStepInfoDic[91]->mSkillEffect = 81;
    SkillData::mSkillStepInfoDic[91]->mSkillEffect1 = 82;
    SkillData::mSkillStepInfoDic[91]->mSkillEffect2 = 83;
    SkillData::mSkillStepInfoDic[91]->mSkillAction = "Cast";
    // The aimed point goes in with no list of positions. Its height of 3 is kept: the effect is
    // not dropped to the ground.
    mEffects->PlaySkill(mRole, aimed, 1, nullptr, {5, 3, 5}, 1);
    const Shared<Common_Skill_TargetAOE1> target = mEffects->SkillSteps()[0].As<Common_Skill_TargetAOE1>();
    ASSERT_TRUE(target);
    EXPECT_THAT(playing("Mark"), ElementsAre(Vector3{5, 3, 5}));
    EXPECT_TRUE(playing("Layer").IsEmpty()) << "no third slot";
    // The step holds on to both effects, which is how it can give them back when it ends.
    ASSERT_TRUE(target->mEffect1);
    EXPECT_EQ(target->mEffect1->Transform()->Position(), (Vector3{5, 3, 5}));
    EXPECT_TRUE(target->mEffect);
    animator->Update(0);
    EXPECT_TRUE(mRole->AnimatorComponent->IsCurrentState("Cast"));
    // Forty frames are past the execute time of 1 s. The effects go with the step, although their
    // row gives them 5.
    Frame(40);
    EXPECT_FALSE(Running(target));
    EXPECT_TRUE(playing("Mark").IsEmpty()) << "what the step kept goes back as it ends";

    // The positions kind: one effect at each point handed in.
    const Shared<SkillInfo> spread = AreaSkill(92, "Skill_MutiPositionAOE", 1);
    SkillData::mSkillStepInfoDic[92]->mSkillEffect = 82;
    mEffects->PlaySkill(mRole, spread, 2, List<Vector3>{{3, 0, 0}, {0, 0, 3}}, 2);
    // The search may return the instances in any order, so the positions are compared without
    // regard to it.
    EXPECT_THAT(playing("Mark"), testing::UnorderedElementsAre(Vector3{3, 0, 0}, Vector3{0, 0, 3}));
}

TEST(PassiveSkills, FollowTheChainAndStopWhereItComesBack) {
    // The rows form the loop 1, 2, 3 and back to 1, and a chain from 4 to 5, where 5 has no row.
    for (const auto& [id, next] : std::initializer_list<std::pair<int64_t, int64_t>>{{1, 2}, {2, 3}, {3, 1}, {4, 5}}) {
        const auto row = MakeShared<SkillInfoDataItem>();
        row->Id = id;
        row->NextSkillId = next;
        SkillInfoData::mSkillInfoDataDic[id] = row;
    }
    List<int64_t> chain;
    Common_Skill_DyanmicAOE::GetPassiveSkill(1, chain);
    // The skill asked about is not part of its own chain, and meeting it again ends the walk;
    // otherwise the loop would not end.
    EXPECT_THAT(chain, ElementsAre(2, 3));
    chain.Clear();
    Common_Skill_DyanmicAOE::GetPassiveSkill(4, chain);
    EXPECT_THAT(chain, ElementsAre(5)) << "a follow-up without its own row ends the chain";
    // The table is static and this test has no fixture to empty it, so the rows would otherwise
    // stay for later tests.
    SkillInfoData::mSkillInfoDataDic.Clear();
}

}  // namespace
}  // namespace kage
