/*
 * Checks easing curves as plain functions, then runs tweens on a scene object in fixed steps and
 * compares its transform with values worked out by hand. Most tests ask for linear easing and
 * quarter-second steps, so that progress is a simple fraction of the duration. The tweens advance
 * only through the fixture's stepping, and the calls that pause, rewind, kill or count them find
 * them by their target.
 */
#include "engine/canvas/text_label.h"
#include "engine/core/time.h"
#include "engine/tween/tween_animation.h"
#include "support/engine/engine_test.h"

namespace kage {
namespace {

TEST(Ease, EveryCodeRunsFromZeroToOneWithoutJumps) {
    for (int code = -1; code <= 36; ++code) {
        const auto ease = static_cast<Ease>(code);
        EXPECT_EQ(Eased(ease, 0), 0);
        EXPECT_EQ(Eased(ease, 1), 1);
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.05) << code << " at " << i;
        }
    }
    // The samples tell the curves apart: 1 - 0.5^3 = 0.875 and 2 * 0.25^2 = 0.125. The third dips
    // below zero, so eased values must not be clamped to the range from 0 to 1.
    EXPECT_FLOAT_EQ(Eased(static_cast<Ease>(9), 0.5f), 0.875f);
    EXPECT_FLOAT_EQ(Eased(static_cast<Ease>(7), 0.25f), 0.125f);
    EXPECT_LT(Eased(static_cast<Ease>(26), 0.3f), 0);
    EXPECT_FLOAT_EQ(Eased(static_cast<Ease>(30), 0.5f), 0.765625f);
}

class TweenTest : public EngineTest {
protected:
    const Ref<SceneTransform> mThing = SceneObject::Create("Thing")->Transform();
};

TEST_F(TweenTest, TakesItsStartAfterTheDelayAndCompletesOnce) {
    int completions = 0;
    const Shared<Tween> tween =
        Tweens::Move(mThing, {10, 0, 0}, 1)->WithEase(Ease::Linear)->WithDelay(0.5f)->OnComplete([&] {
            ++completions;
        });
    Step(1, 0.25);
    mThing->SetPosition({2, 0, 0});
    Step(3, 0.25);
    // One second has passed, half of it delay, so the move is half done: 2 + (10 - 2) * 0.5 = 6. A
    // start taken when the tween was made would give 5.
    EXPECT_EQ(mThing->Position(), Vector3(6, 0, 0));
    Step(5, 0.25);
    EXPECT_EQ(mThing->Position(), Vector3(10, 0, 0));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween->IsAlive());
}

TEST_F(TweenTest, LoopsPausesAndRewindsByTarget) {
    Tweens::Scale(mThing, {5, 5, 5}, 1)->WithEase(Ease::Linear)->WithLoops(-1, TweenLoop::Yoyo);
    Step(5, 0.25);
    Tween::PauseAll(mThing);
    Step(3, 0.25);
    // After 1.25 seconds the second pass is a quarter of the way back from 5 to 1, which is 4; the
    // paused steps leave it there.
    EXPECT_NEAR(mThing->LocalScale().x, 4, 1e-4);
    Tween::RewindAll(mThing);
    // Rewinding writes the start value at once, without a step.
    EXPECT_EQ(mThing->LocalScale().x, 1);
    Tween::PlayAll(mThing);
    Step(1, 0.25);
    Tween::KillAll(mThing);
    Step(1, 0.25);
    EXPECT_NEAR(mThing->LocalScale().x, 2, 1e-4);
    EXPECT_EQ(Tween::CountOn(mThing), 0);
}

TEST_F(TweenTest, NeverCompletesOnceKilledOrOrphaned) {
    const Action fail = [] { ADD_FAILURE(); };
    const Shared<Tween> suicidal = Tweens::Move(mThing, {}, 0)->OnComplete(fail);
    // The kill comes from inside the tween's own update, in the step where its zero duration would
    // also complete it.
    suicidal->OnUpdate([suicidal] { suicidal->Kill(); });
    Tweens::Move(mThing, {}, 0.5f)->OnComplete(fail);
    Step();
    SceneObject::Destroy(mThing->Object());
    StepSeconds(1);
}

TEST_F(TweenTest, OnlyTheUnscaledClockRunsWhileGameTimeStands) {
    Time::SetScale(0);
    Tweens::Move(mThing, {1, 0, 0}, 0.1f);
    Tweens::Scale(mThing, {}, 0.1f)->WithClock(TweenClock::FixedStep);
    Tweens::Rotate(mThing, {0, 90, 0}, 0.1f)->WithClock(TweenClock::Unscaled);
    StepSeconds(1);
    // The default and the fixed-step tween are still waiting; the unscaled one has finished and
    // left the count.
    EXPECT_EQ(Tween::CountOn(mThing), 2);
    EXPECT_EQ(mThing->Forward(), Vector3::Right());
}

TEST_F(TweenTest, RotateModesTakeTheirOwnWays) {
    // Halfway from yaw 20 towards 300: the shortest way goes down 80 degrees to -60 and passes
    // -20, which reads as 340; the full way passes 160; adding 300 passes 20 + 150 = 170.
    const std::pair<RotateMode, float> yawsHalfway[] = {
        {RotateMode::Shortest, 340}, {RotateMode::FullWay, 160}, {RotateMode::AddLocally, 170}};
    for (const auto& [mode, yaw] : yawsHalfway) {
        mThing->SetEulerAngles({0, 20, 0});
        Tweens::RotateLocally(mThing, {0, 300, 0}, 0.5f, mode)->WithEase(Ease::Linear);
        Step(1, 0.25);
        EXPECT_NEAR(mThing->EulerAngles().y, yaw, 0.01);
        Tween::KillAll(mThing);
    }
}

TEST_F(TweenTest, APathIsWalkedAtAnEvenSpeedThroughItsPoints) {
    Tweens::FollowPath(mThing, {{1, 0, 0}, {1, 0, 3}}, 1, PathKind::Linear)->WithEase(Ease::Linear);
    // The path starts where the object stands, so it is 1 + 3 = 4 long, and half of it ends one
    // unit into the second leg. Equal time for each leg would stop at the corner instead.
    Step(2, 0.25);
    EXPECT_EQ(mThing->Position(), Vector3(1, 0, 1));

    const TweenPath arch({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, PathKind::CatmullRom, 10);
    EXPECT_EQ(arch.At(0.5f), Vector3(1, 1, 0));
    // A straight leg would have y equal to x here; the curve bulges above it.
    EXPECT_GT(arch.At(0.25f).y, arch.At(0.25f).x);
    EXPECT_EQ(TweenPath({{1, 2, 3}}, PathKind::CatmullRom, 10).At(0.5f), Vector3(1, 2, 3));
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthAndEndsAtRest) {
    Tweens::Shake(mThing, 0.5f, {5, 5, 0});
    float farthest = 0;
    for (int i = 0; i < 15; ++i) {
        Step();
        farthest = std::max(farthest, mThing->Position().Magnitude());
    }
    EXPECT_GT(farthest, 0);
    // The strength limits the whole offset, not each axis: two axes at 5 together could reach
    // 7.07. The extra 0.001 allows for rounding.
    EXPECT_LE(farthest, 5.001f);
    EXPECT_EQ(mThing->Position(), Vector3::Zero());
}

TEST_F(TweenTest, TypingKeepsTagsAndCharactersWhole) {
    const Ref<TextLabel> label = Spawn<TextLabel>();
    Tweens::TypeOut(label, "a<color=red>忍者</color><", 1)->WithEase(Ease::Linear);
    // Four characters show in one second, one a step. Tags take no time, an open tag is closed
    // while its text is partly shown, and a lone "<" counts as a character.
    for (const char* shown : {"a", "a<color=red>忍</color>", "a<color=red>忍者</color>", "a<color=red>忍者</color><"}) {
        Step(1, 0.25);
        EXPECT_EQ(label->Text(), shown);
    }
}

TEST_F(TweenTest, AnAuthoredTweenCanBeReplayedAndReaimed) {
    const Ref<TweenAnimation> animation = mThing->Object()->AddComponent<TweenAnimation>();
    animation->endValue = {4, 0, 0};
    animation->ease = Ease::Linear;
    StepSeconds(2);
    animation->Restart();
    Step(2, 0.25);
    animation->ChangeEndValue({2, 4, 0});
    Step(1, 0.25);
    // Restarted from zero, x reaches 2 in half a second. The new aim starts there with its full
    // second ahead, so a quarter of the way to {2, 4, 0} is {2, 1, 0}; keeping the elapsed time
    // would give another point.
    EXPECT_LT(Vector3::Distance(mThing->Position(), {2, 1, 0}), 0.001f);
}

}  // namespace
}  // namespace kage
