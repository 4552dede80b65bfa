// The tween facade of panels and scripts, and the re-aiming of authored tweens.
#include "fx/tween_manager.h"

#include "engine/canvas/canvas.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_animation.h"
#include "fx/tween_animation_util.h"
#include "lua_host/lua_manager.h"
#include "support/engine/canvas_fixture.h"

namespace kage {
namespace {

// mRect is taken from mImage, so the order of these members matters.
class TweenManagerTest : public CanvasTest {
protected:
    Ref<TweenManager> mTweens = Spawn<TweenManager>("Managers");
    Ref<Image> mImage = Add(Rect{0, 0, 50, 50});
    Ref<RectTransform> mRect = RectTransform::Of(mImage->Transform());
};

TEST_F(TweenManagerTest, EachCallMovesItsPropertyToItsGoalAndCallsBackOnce) {
    // Starts with a z other than 0, so that the end value shows the tween has changed it.
    mRect->SetLocalPosition({0, 0, 7});
    int done = 0;
    mTweens->DoLocalMove(mRect, 10, 20, 0.5f, [&] { ++done; });
    // The same goal and duration go through two different calls on two images, whose final colours
    // are compared below.
    mTweens->DOColorMath(mImage, 0.5f, {1, 0, 0, 1}, nullptr);
    const Ref<Image> other = Add(Rect{0, 0, 5, 5});
    mTweens->DOColor(other, 0.5f, {1, 0, 0, 1}, nullptr);
    const Ref<CanvasGroup> group = mImage->Object()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    // No goal is passed here: the fade sets out from the 0.5 above and is read back as 1 at the
    // end.
    mTweens->DoFade(group, 0.5f, 0.25f);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f) << "still in its delay";
    StepSeconds(0.65);
    EXPECT_EQ(mRect->LocalPosition(), (Vector3{10, 20, 0})) << "z always ends at 0";
    EXPECT_EQ(done, 1);
    EXPECT_EQ(mImage->Color(), other->Color());
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
}

// The quest tracker's strip and the flying interface effects move on the physics step, not with every frame.
TEST_F(TweenManagerTest, AnAnchoredMoveAdvancesOnTheFixedStepOnly) {
    mRect->SetAnchoredPosition({0, 0});
    mTweens->DOAnchorPos(mRect, 100, 0, 1, nullptr, 1);
    // Half the tween's duration passes on each of the other two clocks, so a tween listening to
    // either would have moved visibly.
    Tween::AdvanceAll(TweenClock::Game, 0.5f);
    Tween::AdvanceAll(TweenClock::Unscaled, 0.5f);
    EXPECT_EQ(mRect->AnchoredPosition(), (Vector2{0, 0}));
    // A quarter of the one-second duration covers a quarter of the way to 100.
    Tween::AdvanceAll(TweenClock::FixedStep, 0.25f);
    EXPECT_NEAR(mRect->AnchoredPosition().x, 25, 0.01f) << "linear";
}

TEST_F(TweenManagerTest, AKillLeavesTheValueWhereItIsAndTheNextTweenIsTheOnlyOne) {
    mTweens->DOScale(mRect, 3.0f, 1, nullptr, 1);
    StepSeconds(0.5);
    const Vector3 halfway = mRect->LocalScale();
    mTweens->DoKill(mRect);
    // A shake moves the position and not the scale, so any later change of scale could come only
    // from the killed tween. If that were still alive, the count below would be 2.
    mTweens->DOShakePosition(mRect, 0.5f, 5, 10, 90, false, true);
    EXPECT_EQ(Tween::CountOn(mRect), 1);
    StepSeconds(1);
    EXPECT_EQ(mRect->LocalScale(), halfway);

    // Pausing, playing and rewinding reach every tween of the element.
    mTweens->DOAnchorPos(mRect, 100, 0, 1, nullptr, 1);
    StepSeconds(0.5);
    mTweens->DoPause(mRect);
    const float paused = mRect->AnchoredPosition().x;
    // Without the pause, these 0.5 seconds would complete the one-second move.
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(mRect->AnchoredPosition().x, paused);
    mTweens->DOPlay(mRect);
    // Half a second of the move was left when it was paused, so 0.6 seconds finish it.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(mRect->AnchoredPosition().x, 100);
}

TEST_F(TweenManagerTest, AuthoredTweensAreFoundOnActiveObjectsAndReAimedByTheFirstOfAnId) {
    const Ref<SceneObject> root = mImage->Object();
    const Ref<SceneObject> hidden = SceneObject::Create("Hidden", root->Transform());
    hidden->AddComponent<TweenAnimation>();
    hidden->SetActive(false);
    const Ref<TweenAnimation> first = root->AddComponent<TweenAnimation>();
    const Ref<TweenAnimation> second = root->AddComponent<TweenAnimation>();
    for (const Ref<TweenAnimation> authored : {first, second}) {
        authored->id = "grow";
        authored->kind = TweenKind::Resize;
        authored->endValue = {60, 60, 0};
        // Keeps the tweens at rest until the explicit Play below, after the new goal has been set.
        authored->autoPlay = false;
    }
    EXPECT_EQ(TweenManager::GetTweenAnimations(root).Count(), 2);
    // The search below the root still finds two, because the tween on the inactive child is passed
    // over.
    EXPECT_EQ(TweenManager::GetTweenAnimationsInChildren(root).Count(), 2);
    EXPECT_TRUE(TweenManager::GetTweenAnimations(nullptr).IsEmpty());

    // Asked before the tweens are built, the request waits for the next enabling.
    const Ref<TweenAnimationUtil> util = root->AddComponent<TweenAnimationUtil>();
    // No frame has run since the tweens were added, so the request cannot be applied yet and bSet
    // marks it as pending.
    util->SetUIWidthHeightData("grow", 120, 80);
    EXPECT_TRUE(util->bSet);
    Step();
    // The step has built the tweens, and switching the component off and on gives the pending
    // request its chance to be applied.
    util->SetEnabled(false);
    util->SetEnabled(true);
    EXPECT_FALSE(util->bSet);
    first->Play();
    StepSeconds(1.1);
    EXPECT_EQ(mRect->SizeDelta(), (Vector2{120, 80}));
    EXPECT_EQ(second->endValue, (Vector3{60, 60, 0})) << "only the first of a shared id";
}

TEST_F(TweenManagerTest, ARequestBeforeTheObjectWasEverActiveIsDropped) {
    const Ref<SceneObject> dormant = SceneObject::Create("Dormant");
    // Deactivated before the component is added, so the component never becomes enabled. Unlike
    // the request in the test above, this one is not kept for later.
    dormant->SetActive(false);
    const Ref<TweenAnimationUtil> util = dormant->AddComponent<TweenAnimationUtil>();
    util->SetUIWidthHeightData("grow", 1, 1);
    EXPECT_FALSE(util->bSet);
}

// The trails go whether or not the object carries an authored tween of its own.
TEST_F(TweenManagerTest, ANewAuthoredTargetClearsTheTrailsBelow) {
    const Ref<SceneObject> root = mImage->Object();
    const Ref<TweenAnimation> authored = root->AddComponent<TweenAnimation>();
    const Ref<SceneObject> bare = SceneObject::Create("Bare");
    const auto trailUnder = [](const Ref<SceneObject>& parent) {
        return SceneObject::Create("Trail", parent->Transform())->AddComponent<TrailRenderer>();
    };
    const Ref<TrailRenderer> trail = trailUnder(root);
    const Ref<TrailRenderer> bareTrail = trailUnder(bare);
    // Two places with a frame at each give the trails a movement to record.
    for (const Vector3 at : {Vector3{0, 0, 0}, Vector3{5, 0, 0}}) {
        trail->Transform()->SetPosition(at);
        bareTrail->Transform()->SetPosition(at);
        Step();
    }
    // Without points at this stage, the zero counts below would prove nothing.
    ASSERT_GT(trail->PointCount(), 0);
    ASSERT_GT(bareTrail->PointCount(), 0);
    mTweens->SetTweenAnimationTarget(root, {3, 4, 5});
    mTweens->SetTweenAnimationTarget(bare, {3, 4, 5});
    EXPECT_EQ(trail->PointCount(), 0);
    EXPECT_EQ(authored->endValue, (Vector3{3, 4, 5}));
    EXPECT_EQ(bareTrail->PointCount(), 0) << "an object without an authored tween";
}

// Overloads that differ only in the order of an ease and a callback, or in a one-float scale.
TEST_F(TweenManagerTest, ScriptsReachEachFormOfAnOverloadedCall) {
    const Ref<LuaManager> lua = Spawn<LuaManager>("Lua");
    // Each callback adds its own power of ten, so the sum 1111 shows that all four ran exactly
    // once; a missing or repeated call would change its own digit. The three scale tweens run side
    // by side for 0.1, 0.2 and 0.3 seconds, and the longest one has the last word, leaving the
    // scale at 4.
    lua->ExcuteLua(R"(
        local tweens, rect = TweenManager.Instance(), SceneObject.Find('Element').Transform
        done = 0
        tweens:DOScale(rect, 2, 0.1, function() done = done + 1 end, 1)
        tweens:DOScale(rect, Vector3(3, 3, 3), 0.2, function() done = done + 10 end, 1)
        tweens:DOScale(rect, Vector3(4, 4, 4), 0.3, 1, function() done = done + 100 end)
        tweens:DoLocalMove(rect, 5, 6, 0.1, function() done = done + 1000 end)
    )");
    StepSeconds(0.5);
    EXPECT_EQ(lua->GetGlobalLuaValue<int>("done"), 1111);
    EXPECT_EQ(mRect->LocalScale(), (Vector3{4, 4, 4}));
}

}  // namespace
}  // namespace kage
