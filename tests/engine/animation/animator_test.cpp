/*
 * Plays small hand-made clips through an animator, mostly in steps of a quarter of a second, and
 * checks both the bones and the messages that witnesses leave. The fixture builds a controller
 * with three states; a test changes them before Start hands the controller over. State behaviours
 * and clip events write to the ClipWitness on the model, and Heard reads and empties its list, so
 * a check sees only what came since the last one. The final two tests drive a clip player and an
 * aim solver on the same bones without a controller.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/animation/aim_solver.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/witnesses_reflected.h"
#include "support/base/log_capture.h"
#include "support/engine/engine_test.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Moves the bones along x in one second.
Shared<AnimationClip> Slide(float from, float to, const List<std::string>& paths = {"Hip"}) {
    const auto clip = MakeShared<AnimationClip>();
    for (const std::string& path : paths) {
        // Two key times need six values: x, y and z for each key.
        clip->tracks.Add({path, TrackProperty::Position, {0, 1}, {from, 0, 0, to, 0, 0}});
    }
    return clip;
}

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        mController->parameters = {{"Run"},
                                   {"Hurt", AnimatorParameterType::Trigger},
                                   {"Updates", AnimatorParameterType::Integer},
                                   {"Ratio", AnimatorParameterType::Float, 1}};
        const List<std::string> witness{"StateWitness"};
        mController->layers.Add({
            .states =
                {{.name = "Idle",
                  .clip = Slide(0, 0),
                  .loop = true,
                  .behaviours = witness,
                  .transitions = {{.to = "Run", .conditions = {{"Run"}}, .duration = 0.5f}}},
                 {.name = "Run", .clip = Slide(8, 8), .loop = true, .speedParameter = "Ratio", .behaviours = witness},
                 {.name = "Hit",
                  .clip = Slide(0, 4),
                  .behaviours = witness,
                  .transitions = {{.to = "Idle", .exitTime = 1}}}},
            .anyStateTransitions = {{.to = "Hit", .conditions = {{"Hurt"}}}},
        });
    }

    // 0 is Idle, 1 is Run and 2 is Hit, the order in which the constructor adds them.
    AnimatorState& State(int index) { return mController->layers[0].states[index]; }
    // Takes the first step, which enters Idle, and drops what was heard. A later return to Idle is
    // therefore "+Idle#2".
    void Start() {
        mAnimator->SetController(mController);
        Quarters();
        Heard();
    }
    void Quarters(int count = 1) { Step(count, 0.25); }
    List<std::string> Heard() { return std::exchange(mWitness->heard, {}); }

    Shared<AnimatorController> mController = MakeShared<AnimatorController>();
    Ref<Animator> mAnimator = Spawn<Animator>();
    Ref<SceneObject> mModel = mAnimator->Object();
    Ref<ClipWitness> mWitness = mModel->AddComponent<ClipWitness>();
    Ref<SceneTransform> mHip = SceneObject::Create("Hip", mModel->Transform())->Transform();
    Ref<SceneTransform> mArm = SceneObject::Create("Arm", mHip)->Transform();
};

TEST_F(AnimatorTest, CrossFadeEntersAtItsStartAndLeavesAtItsEnd) {
    Start();
    mAnimator->SetBool("Run", true);
    Quarters();
    EXPECT_THAT(Heard(), ElementsAre("+Run#1"));
    EXPECT_TRUE(mAnimator->CurrentState().IsName("Idle"));
    EXPECT_TRUE(mAnimator->NextState().IsName("Run"));
    Quarters();
    // The fade lasts 0.5 s and began with no weight in the step before, so one quarter brings it
    // half way from 0 to 8.
    EXPECT_FLOAT_EQ(mHip->LocalPosition().x, 4);
    Quarters();
    EXPECT_THAT(Heard(), ElementsAre("-Idle"));
    EXPECT_FALSE(mAnimator->IsInTransition());
    EXPECT_FLOAT_EQ(mHip->LocalPosition().x, 8);
    // Four steps have passed, Start's included, but five updates: during a fade one step can
    // update both states.
    EXPECT_EQ(mAnimator->GetInteger("Updates"), 5);
}

TEST_F(AnimatorTest, TriggerInterruptsAFadeAndExitTimeReturns) {
    Start();
    mAnimator->SetBool("Run", true);
    Quarters();
    // With Run still true, Idle would fade to Run again after the return and lengthen the last
    // list.
    mAnimator->SetBool("Run", false);
    mAnimator->SetTrigger("Hurt");
    Quarters(4);
    EXPECT_THAT(Heard(), ElementsAre("+Run#1", "-Idle", "-Run", "+Hit#1"));
    // The first of the four steps enters Hit at time 0; the other three bring it to 0.75 of the
    // way from 0 to 4.
    EXPECT_FLOAT_EQ(mHip->LocalPosition().x, 3);
    Quarters(3);
    // No second "+Hit" follows, because the transition used up the trigger.
    EXPECT_THAT(Heard(), ElementsAre("-Hit", "+Idle#2"));
}

TEST_F(AnimatorTest, PlayWaitsForAStepAndRestartsOnlyWithATime) {
    Start();
    mAnimator->Play("Hit");
    EXPECT_TRUE(mAnimator->CurrentState().IsName("Idle"));
    Quarters();
    mAnimator->Play("Hit");
    Quarters();
    // The step that enters Hit also advances it, so two steps make 0.5. Had the second Play
    // restarted it, this would be 0.25.
    EXPECT_FLOAT_EQ(mAnimator->CurrentState().normalizedTime, 0.5f);
    mAnimator->Play("Hit", 0, 0.0f);
    // A step of no length carries out the waiting Play without moving time on, so the clip stands
    // on its first key.
    mAnimator->Update(0);
    EXPECT_FLOAT_EQ(mHip->LocalPosition().x, 0);
    EXPECT_THAT(Heard(), ElementsAre("-Idle", "+Hit#1", "-Hit", "+Hit#2"));
}

TEST_F(AnimatorTest, EventsFireOnceARoundAtAnySpeed) {
    // The events are listed out of time order, yet must be heard by their times.
    State(1).events = {{.time = 0.75f, .method = "Count", .integer = 7}, {.time = 0, .method = "Say", .text = "step"}};
    Start();
    mAnimator->Play("Run");
    mAnimator->Update(0);
    Quarters(3);
    EXPECT_THAT(Heard(), ElementsAre("-Idle", "+Run#1", "step", "7"));
    mAnimator->SetFloat("Ratio", 4);
    mAnimator->speed = 2;
    Quarters();
    // Speed 2 times Ratio 4 turns 0.25 s into two rounds, from 0.75 to 2.75. The event at 0.75
    // already fired on arrival and is not repeated; the one at 2.75 is reached and counts.
    EXPECT_THAT(Heard(), ElementsAre("step", "7", "step", "7"));
}

TEST_F(AnimatorTest, ReactivationStartsAfresh) {
    Start();
    mAnimator->Play("Hit");
    mAnimator->SetFloat("Ratio", 3);
    Quarters();
    Heard();

    mModel->SetActive(false);
    mModel->SetActive(true);
    Quarters();
    // The count is back at 1, so the behaviour is a new instance. No "-Hit" comes, as switching
    // off reports no exit.
    EXPECT_THAT(Heard(), ElementsAre("+Idle#1"));
    EXPECT_EQ(mAnimator->GetFloat("Ratio"), 1);

    mAnimator->SetEnabled(false);
    mModel->SetActive(false);
    mModel->SetActive(true);
    mAnimator->SetEnabled(true);
    Quarters();
    EXPECT_THAT(Heard(), ElementsAre("+Idle#1"));
}

TEST_F(AnimatorTest, SwapThenPlaySkipsTheDefaultStateAndReleasesOldBones) {
    // Copied before the change below, so that the clip for the arm belongs to the first controller
    // only.
    const auto other = MakeShared<AnimatorController>(*mController);
    State(0).clip = Slide(5, 5, {"Hip/Arm"});
    mArm->SetLocalPosition({1, 0, 0});
    Start();
    EXPECT_FLOAT_EQ(mArm->LocalPosition().x, 5);
    mAnimator->SetController(other);
    mAnimator->Play("Run");
    Quarters();
    EXPECT_THAT(Heard(), ElementsAre("+Run#1"));
    // Run has no track for the arm, which goes back to 1, where it stood before the first
    // controller moved it.
    EXPECT_FLOAT_EQ(mArm->LocalPosition().x, 1);
}

TEST_F(AnimatorTest, UpperLayerBlendsOverItsMaskOnly) {
    const List<std::string> both{"Hip", "Hip/Arm"};
    State(0).clip = Slide(1, 1, both);
    // Both clips also move the hip, which the mask must keep out. The blend entries stand in
    // falling order of their thresholds.
    mController->layers.Add({.mask = {"Hip/Arm"},
                             .states = {{.name = "Empty"},
                                        {.name = "Shoot",
                                         .blendParameter = "Ratio",
                                         .blend = {{4, Slide(20, 20, both)}, {0, Slide(10, 10, both)}}}}});
    Start();
    mAnimator->Play("Shoot");
    Quarters();
    EXPECT_TRUE(mAnimator->CurrentState(1).IsName("Shoot"));
    // Ratio is 1, a quarter of the way from 0 to 4, so 10 + 0.25 * 10 = 12.5.
    EXPECT_FLOAT_EQ(mArm->LocalPosition().x, 12.5f);
    EXPECT_FLOAT_EQ(mHip->LocalPosition().x, 1);
    // Empty has no clip, so the arm falls back to the 1 of the layer below.
    mAnimator->Play("Empty", 1);
    Quarters();
    EXPECT_FLOAT_EQ(mArm->LocalPosition().x, 1);
}

TEST_F(AnimatorTest, RotationsFadeTheShortWay) {
    State(0).clip->tracks = {{"Hip", TrackProperty::EulerAngles, {0}, {0, 350, 0}}};
    State(1).clip->tracks = {{"Hip", TrackProperty::EulerAngles, {0}, {0, 30, 0}}};
    Start();
    mAnimator->SetBool("Run", true);
    Quarters(2);
    // From 350 to 30 is 40 degrees through zero, and half of that ends at 10. Blending the plain
    // numbers would give 190.
    EXPECT_NEAR(mHip->LocalEulerAngles().y, 10, 0.01);
}

TEST_F(AnimatorTest, AnEventMayDoAnythingToItsAnimator) {
    State(2).events = {{.method = "React"}, {.method = "Say", .text = "late"}};
    Start();
    const auto hit = [this](Action reaction) {
        mWitness->reaction = std::move(reaction);
        mAnimator->Play("Hit", 0, 0.0f);
        mAnimator->Update(0);
    };
    // The reaction calls Update from inside an Update and sets itself again. If the inner call
    // fired events at once, this would never end.
    hit([&] { hit(mWitness->reaction); });
    EXPECT_THAT(Heard(), testing::Contains("late"));

    // Switching the model off in mid-event must drop the events still due.
    hit([this] { mModel->SetActive(false); });
    EXPECT_THAT(Heard(), testing::Not(testing::Contains("late")));

    const LogCapture log;
    mModel->SetActive(true);
    hit([this] { SceneObject::DestroyImmediate(mModel); });
    Step();
    EXPECT_FALSE(mAnimator);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(AnimatorTest, WhatIsMissingIsReportedAndIgnored) {
    // Four problems: a class that is no behaviour, an unknown target, an unknown parameter, and
    // five values where two keys need six.
    State(0).behaviours = {"Vector3"};
    State(0).transitions = {{.to = "Nowhere"}, {.to = "Run", .conditions = {{"Never", ConditionTest::IsFalse}}}};
    State(0).clip->tracks[0].values.RemoveLast();
    EXPECT_EQ(mController->Problems().Count(), 4);

    const LogCapture log;
    Start();
    mAnimator->SetInteger("Never", 3);
    mAnimator->Play("Nowhere");
    mAnimator->Play("Run", 5);
    Quarters(2);
    EXPECT_EQ(log.Errors().size(), 4u);
    EXPECT_EQ(mAnimator->GetInteger("Never"), 0);
    EXPECT_EQ(mAnimator->CurrentState(5).nameHash, 0);
    // Had the unknown parameter counted as false, its IsFalse condition would have led to Run.
    EXPECT_TRUE(mAnimator->CurrentState().IsName("Idle"));
}

TEST_F(AnimatorTest, ClipPlayerEndsOnItsLastKey) {
    const Ref<ClipPlayer> player = mModel->AddComponent<ClipPlayer>();
    player->clip = Slide(0, 4);
    player->Play();
    Step(1, 0.3);
    EXPECT_FLOAT_EQ(mHip->LocalPosition().x, 1.2f);
    // In all 1.2 s pass in a clip of 1 s, so the player must hold the last key and not wrap round
    // to 0.2.
    Step(3, 0.3);
    EXPECT_FLOAT_EQ(mHip->LocalPosition().x, 4);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AnimatorTest, AimSolverPointsTheChainAndDoesNotCreep) {
    mArm->SetLocalPosition({0, 1, 0});
    const Ref<AimSolver> solver = mModel->AddComponent<AimSolver>();
    solver->bones = {{mHip}, {mArm}};
    solver->aimed = mArm;
    // As high as the arm, so the aim runs straight along x, a yaw of 90 degrees.
    solver->aimPoint = {10, 1, 0};
    Step();
    EXPECT_LT(Vector3::Angle(mArm->Forward(), solver->aimPoint - mArm->Position()), 0.5f);
    solver->weight = 0.5f;
    // Half weight must stay at 45 degrees. If each step started from the last result, the angle
    // would creep towards 90.
    Step(10);
    EXPECT_NEAR(mArm->EulerAngles().y, 45, 0.5);
}

}  // namespace
}  // namespace kage
