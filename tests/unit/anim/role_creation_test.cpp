// The model of the character screens: its appear, clip and loop effects over the real effect manager and pool, its
// idle replays and restarts on a controller built here, its once-sound and its weapon points.
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/layers.h"
#include "fx/effects_fixture.h"
#include "unit/anim/create_role_animator.h"
#include "unit/anim/create_weapon_component.h"

namespace kage {
namespace {

using ::testing::ElementsAre;

class RoleCreation : public EffectTest {
protected:
    RoleCreation() {
        // Each effect needs both a template to instantiate and a table row naming it, and both are
        // in place before any test plays one.
        for (const int id : {65312001, 65312002, 65320208, 7, 8}) {
            const std::string path = "Prefab/Effect/e" + std::to_string(id);
            Template(path);
            Row(id, "e" + std::to_string(id));
        }
        mModel = SceneObject::Create("10010002_model");
        const auto controller = MakeShared<AnimatorController>();
        AnimatorLayer layer;
        for (const char* state : {"NormalIdle", "Appear", "Walk"}) layer.states.Add({.name = state, .loop = true});
        controller->layers.Add(std::move(layer));
        mModel->AddComponent<Animator>()->SetController(controller);
        // Two hands with two points each give the four weapon points that the last test counts.
        for (const auto& [hand, prefix] : {std::pair{"Bip001 L Hand", "L_WQ_"}, std::pair{"Bip001 R Hand", "R_WQ_"}}) {
            const Ref<SceneObject> wq =
                SceneObject::Create("WQ", SceneObject::Create(hand, mModel->Transform())->Transform());
            for (int i = 1; i <= 2; ++i) SceneObject::Create(prefix + std::to_string(i), wq->Transform());
        }
        SceneObject::Create("Bip001", mModel->Transform());
        // Added before the role animator, whose mWeaponCom the tests read without ever assigning
        // it.
        mModel->AddComponent<CreateWeaponComponent>();
        mRole = mModel->AddComponent<CreateRoleAnimator>();
    }
    // Skips references whose object is gone as well as effects that are switched off, so it can be
    // lower than the length of mEffect.
    int Showing() const {
        int count = 0;
        for (const Ref<SceneObject>& effect : mRole->mEffect)
            if (effect && effect->ActiveInHierarchy()) ++count;
        return count;
    }
    // Reads each point's own flag, not its parents', and keeps the order of the weapon list.
    List<std::string> Visible() const {
        List<std::string> names;
        for (const Ref<SceneTransform>& point : mRole->mWeaponCom->mWeaponTransformList)
            if (point->Object()->ActiveSelf()) names.Add(point->Object()->Name());
        return names;
    }

    Ref<SceneObject> mModel;
    Ref<CreateRoleAnimator> mRole;
};

TEST_F(RoleCreation, TheAppearEffectsOfTheBodyTypeReplaceTheEarlierOnes) {
    mRole->PlayAppearEffect();
    EXPECT_TRUE(mRole->mEffect.IsEmpty()) << "no body type, no effect";
    mRole->mRoleName = "zhengtai";
    mRole->PlayAppearEffect();
    ASSERT_EQ(mRole->mEffect.Count(), 2);
    // A copy, because the next appear effect refills mEffect and the old objects are still to be
    // checked.
    const List<Ref<SceneObject>> first = mRole->mEffect;
    EXPECT_EQ(first[0]->Layer(), Layers::kPlayer);
    mRole->mRoleName = "luoli";
    mRole->PlayAppearEffect();
    EXPECT_EQ(mRole->mEffect.Count(), 1);
    EXPECT_FALSE(first[0]->ActiveSelf()) << "the earlier effects are back in the pool";
    EXPECT_FALSE(first[1]->ActiveSelf());
}

TEST_F(RoleCreation, ALoopEffectStartsOnceUntilTheNextPlainEffectOrDisabling) {
    mRole->PlayLoopEffect("7");
    mRole->PlayLoopEffect("8");
    ASSERT_EQ(mRole->mEffect.Count(), 1);
    EXPECT_EQ(mRole->mEffect[0]->Name(), "Prefab/Effect/e7");
    // The list is split at the comma: "8" adds one effect to the running loop and "x" adds none,
    // so 1 + 1 = 2.
    mRole->PlayLongEffect("8,x");
    EXPECT_EQ(mRole->mEffect.Count(), 2) << "a long effect keeps the others; text that is no id plays nothing";
    // The long effect did not count as a running loop's end, but it is no longer protected here:
    // this call clears both effects and leaves only its own.
    mRole->PlayLoopEffect("8");
    EXPECT_EQ(mRole->mEffect.Count(), 1);
    mModel->SetActive(false);
    EXPECT_TRUE(mRole->mEffect.IsEmpty());
    mModel->SetActive(true);
    // Disabling also forgets that a loop was running; otherwise this call would be ignored like
    // the second one above.
    mRole->PlayLoopEffect("7");
    EXPECT_EQ(Showing(), 1);
}

TEST_F(RoleCreation, EverySecondIdleEventReplaysTheIdleAndARestartIsImmediate) {
    const Ref<Animator> animator = mRole->mAnimator;
    ASSERT_TRUE(animator);
    mRole->ForcePlayAction("Walk");
    Step(1, 0.1);
    // The first event leaves Walk playing and the second switches to the idle. The step after each
    // event lets the animator take up the change before the state is read.
    for (int event = 1; event <= 4; ++event) {
        mRole->IdleFrame();
        Step(1, 0.1);
        EXPECT_EQ(mRole->IsAnimName("NormalIdle"), event >= 2) << event;
    }
    // Runs the idle well past its start, since a restart to zero would prove nothing on a state
    // that is still at zero.
    Step(10, 0.1);
    EXPECT_GT(animator->CurrentState(0).normalizedTime, 0.5f);
    mRole->ForcePlayAction("NormalIdle");
    EXPECT_FLOAT_EQ(animator->CurrentState(0).normalizedTime, 0) << "restarted in the same frame";
    mRole->mState = CreateRoleAnimator::State::CreateRole_Create;
    // Four events came before, an even number, so the count starts afresh and again two are
    // needed. In the creation state they lead to the appear clip instead of the idle.
    mRole->IdleFrame();
    mRole->IdleFrame();
    Step(1, 0.1);
    EXPECT_TRUE(mRole->IsAnimName("Appear"));
}

TEST_F(RoleCreation, TheOnceSoundIsArmedByTheScriptsOrByDisabling) {
    EXPECT_FALSE(mRole->Onece());
    mRole->OnOneceSound(1);
    EXPECT_FALSE(mRole->Onece());
    // Disabling arms the sound, and enabling the model again does not take that back.
    mModel->SetActive(false);
    mModel->SetActive(true);
    EXPECT_TRUE(mRole->Onece());
    // With 1 the call disarms; on the unarmed model above it changed nothing.
    mRole->OnOneceSound(1);
    EXPECT_FALSE(mRole->Onece());
}

TEST_F(RoleCreation, TheClipsShowHideAndAnimateTheWeaponPoints) {
    ASSERT_TRUE(mRole->mWeaponCom);
    EXPECT_EQ(mRole->mWeaponCom->mWeaponTransformList.Count(), 4);
    mRole->OnShowWeaponEvent("R_WQ_2");
    EXPECT_THAT(Visible(), ElementsAre("R_WQ_2"));
    EXPECT_EQ(mPlayed.Count(), 0);
    // The points built here carry no Animator, so these calls, with and without a clip name after
    // the comma, only have to get through without one.
    mRole->OnWeaponAnimatorEvent("R_WQ_2");
    mRole->OnWeaponAnimatorEvent("R_WQ_2,Draw");
    mRole->OnArrowJZEvent("Shoot");
    mRole->OnHideWeaponEvent();
    EXPECT_TRUE(Visible().IsEmpty());
    mRole->OnFadeInDepthOfField(10);
    EXPECT_FALSE(mRole->mDepth) << "no creation camera in this scene";

    int finished = 0;
    // With no callback set the call does nothing. The callback is kept after it runs, so the two
    // later calls give two.
    mRole->FinishCall();
    mRole->SetFinishCall(Action([&finished] { ++finished; }));
    mRole->FinishCall();
    mRole->FinishCall();
    EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace kage
