// The clip-event receivers of models outside the unit system.
#include <gmock/gmock.h>

#include "camera/vex_black_camera.h"
#include "engine/render/camera.h"
#include "fx/effects_fixture.h"
#include "scene/quality_manager.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/animator_reciever_component.h"
#include "unit/anim/cg_event_reciever_component.h"
#include "unit/anim/partner_skill_reciever_component.h"

namespace kage {
namespace {

// Calls the clip-event methods directly on models that belong to no unit and counts the effects
// that are visible afterwards. The lists of short and long effects are static and shared by the
// receivers, so one model's event can remove what another played, and the destructor empties them
// for the next test. Loads can be held back until Deliver, which lets a model be switched off
// between its request and the effect's arrival.
class Receivers : public EffectTest {
protected:
    Receivers() {
        Template("Prefab/Effect/Sparkle");
        Template("Prefab/Effect/Halo");
        // The events carry ids: 21 plays Prefab/Effect/Sparkle and 22 plays Prefab/Effect/Halo.
        Row(21, "Sparkle");
        Row(22, "Halo");
    }
    ~Receivers() override {
        AnimatorRecieverComponent::mEffectList.Clear();
        AnimatorRecieverComponent::mLongEffectList.Clear();
    }
    Ref<AnimatorRecieverComponent> Preview(std::string name) {
        return SceneObject::Create(std::move(name))->AddComponent<AnimatorRecieverComponent>();
    }
    // Counts effects that are active together with their parents, so one waiting in the pool does
    // not count.
    static int Showing(std::string_view path) {
        int count = 0;
        for (const Ref<ISkillEffect>& effect : SceneObject::FindComponents<ISkillEffect>())
            if (effect->Object()->Name() == path && effect->Object()->ActiveInHierarchy()) ++count;
        return count;
    }
};

TEST_F(Receivers, PreviewsShareTheirShortEffects) {
    const Ref<AnimatorRecieverComponent> first = Preview("First");
    const Ref<AnimatorRecieverComponent> second = Preview("Second");
    first->PlayEffect("21,22");
    EXPECT_EQ(Showing("Prefab/Effect/Sparkle") + Showing("Prefab/Effect/Halo"), 2);
    // Playing first clears the shared list, so both effects of the first preview go and the new
    // Sparkle is the one entry left.
    second->PlayEffect("21");
    EXPECT_EQ(Showing("Prefab/Effect/Halo"), 0) << "the second preview's clean-up took the first's effects";
    EXPECT_EQ(Showing("Prefab/Effect/Sparkle"), 1);
    EXPECT_EQ(AnimatorRecieverComponent::mEffectList.Count(), 1);

    // The list is checked as a whole before the clean-up, so the readable 21 in front of the x
    // does not play either, and the Sparkle from before stays.
    second->PlayEffect("21,x");
    EXPECT_EQ(Showing("Prefab/Effect/Sparkle"), 1) << "a malformed list plays nothing and cleans nothing";
    // The Sparkle was played by the second preview; it goes because the list belongs to both.
    first->Object()->SetActive(false);
    EXPECT_EQ(Showing("Prefab/Effect/Sparkle"), 0) << "disabling a preview gives its effects back";
}

TEST_F(Receivers, LongEffectsStayOrAreReplacedByTheirKind) {
    const Ref<AnimatorRecieverComponent> preview = Preview("Preview");
    preview->PlayLongEffect("21");
    // A long effect that is still there blocks a plain request, so Halo is not played. The device
    // variant below replaces it instead.
    preview->PlayLongEffect("22");
    EXPECT_EQ(Showing("Prefab/Effect/Sparkle"), 1);
    EXPECT_EQ(Showing("Prefab/Effect/Halo"), 0);

    preview->PlayDeviceLongEffect("22");
    EXPECT_EQ(Showing("Prefab/Effect/Sparkle"), 0);
    EXPECT_EQ(Showing("Prefab/Effect/Halo"), 1);

    // A long effect destroyed with its scene no longer blocks the next ones.
    SceneObject::Destroy(AnimatorRecieverComponent::mLongEffectList[0]);
    // The destroyed effect is gone after this frame, but its entry may still be in the list; a
    // dead entry must not count as a playing effect.
    Step();
    preview->PlayLongEffect("21");
    EXPECT_EQ(Showing("Prefab/Effect/Sparkle"), 1);
}

TEST_F(Receivers, AnEffectArrivingAfterTheModelWentBackToThePoolGoesBackToo) {
    const Ref<AnimatorRecieverComponent> trap = Preview("dc");
    const Ref<AnimatorRecieverComponent> shown = Preview("Preview");
    mShelf->later = true;
    trap->PlayLongEffect("21");
    shown->PlayEffect("22");
    // The trap leaves, and its model serves the next trap before the effect has loaded.
    trap->Object()->SetActive(false);
    // The model is active again when the effect arrives, so checking that alone would not be
    // enough: the request belongs to the use that has ended.
    trap->Object()->SetActive(true);
    mShelf->Deliver();

    EXPECT_TRUE(AnimatorRecieverComponent::mLongEffectList.IsEmpty());
    EXPECT_EQ(Showing("Prefab/Effect/Sparkle"), 0);
    EXPECT_TRUE(mPool->InPool("Prefab/Effect/Sparkle"));
    EXPECT_EQ(Showing("Prefab/Effect/Halo"), 1) << "a receiver still in its use keeps what it asked for";
    // Loads are still held back, but Sparkle now waits in the pool and shows without another
    // Deliver.
    trap->PlayLongEffect("21");
    EXPECT_EQ(Showing("Prefab/Effect/Sparkle"), 1) << "nothing blocks the next trap's long effect";
}

TEST_F(Receivers, CutsceneModeSilencesEverythingButTheTrapsAndTheRandomSound) {
    const Ref<AnimatorRecieverComponent> trap = Preview("dc");
    int starts = 0;
    trap->mStartCallBack = [&starts] { ++starts; };
    // Both effects start before cutscene mode is set, so a clean-up that still ran would lower the
    // counts just as a new effect would raise them.
    trap->PlayEffectById(21);
    trap->PlayLongEffectById(22);
    trap->mIsCG = true;
    trap->PlayEffect("22");
    trap->PlayLongEffectById(21);
    trap->OnPartnerWYEffect();
    trap->DestroyEffect();
    trap->DestroyLongEffect();
    EXPECT_EQ(Showing("Prefab/Effect/Sparkle"), 1) << "nothing new plays and nothing is taken away";
    EXPECT_EQ(Showing("Prefab/Effect/Halo"), 1);
    EXPECT_FALSE(trap->mWeiyi_Playing);
    trap->OnTrapStartEvent();
    trap->OnTrapEndEvent();
    EXPECT_EQ(starts, 1);
    // The entry "0,50" has only two fields and adds nothing; "50,100,101" is stored under its
    // first two.
    trap->OnIVewAnimatorRandomSound("0,50;50,100,101");
    EXPECT_THAT(trap->randomSoundDic.Keys(), ::testing::ElementsAre("50_100"));
}

TEST_F(Receivers, ACutsceneLeavesItsListedObjectsVisible) {
    const Ref<SceneObject> model = SceneObject::Create("Cutscene");
    const Ref<CGEventRecieverComponent> receiver = model->AddComponent<CGEventRecieverComponent>();
    const Ref<SceneObject> sword = SceneObject::Create("prop_sword", model->Transform());
    const Ref<SceneObject> shield = SceneObject::Create("prop_shield", model->Transform());
    // The null in the middle must be skipped without losing the shield after it.
    receiver->ShowList = {sword, nullptr, shield};
    receiver->OnHideGoEvent("prop_");
    EXPECT_FALSE(sword->ActiveSelf());
    EXPECT_FALSE(shield->ActiveSelf());
    // The text may stand anywhere in the name: "sword" finds prop_sword, just as "prop_" found
    // both.
    receiver->OnShowGoEvent("sword");
    EXPECT_TRUE(sword->ActiveSelf());
    // Disabling the receiver shows the listed objects that are still hidden, here the shield.
    receiver->SetEnabled(false);
    EXPECT_TRUE(shield->ActiveSelf());
}

// The two black fades: the unit's clips give the darkness that remains, the partner's the end value itself.
class BlackFades : public Receivers {
protected:
    BlackFades() {
        Spawn<QualityManager>("Quality");
        mPrefs->SetGameOptions_Quality("High");
        const Ref<SceneObject> camera = SceneObject::Create("Camera");
        mCameras->mCurrentCamera = camera->AddComponent<Camera>();
        const Ref<SceneObject> child = SceneObject::Create("PreviewCamera", camera->Transform());
        mBlack = child->AddComponent<VexBlackCamera>();
        // Neither fade ends at -1, so finding it still there means that the event was ignored.
        mBlack->mEndAlpha = -1;
    }
    // mCameras outlives this part of the fixture, so it must not keep the camera made here.
    ~BlackFades() override { mCameras->mCurrentCamera = nullptr; }
    // The receiver sits two levels below the skill effect, so it has to search upwards to find the
    // sender.
    Ref<PartnerSkillRecieverComponent> PartnerOf(const Ref<IUnitObject>& sender) {
        const Ref<SceneObject> effect = SceneObject::Create("SkillEffect");
        effect->AddComponent<ISkillEffect>()->SetSender(sender);
        const Ref<SceneObject> holder = SceneObject::Create("Holder", effect->Transform());
        return SceneObject::Create("Partner", holder->Transform())->AddComponent<PartnerSkillRecieverComponent>();
    }
    Ref<VexBlackCamera> mBlack;
};

TEST_F(BlackFades, APartnersFadeIsTheLocalPlayersAloneAndKeepsItsValue) {
    const Ref<RoleObject> role = Unit<RoleObject>("Role", ObjID(1, 1));
    mUnits->mRoleObject = role;
    const Ref<PartnerSkillRecieverComponent> others = PartnerOf(Unit<PlayerObject>("Other", ObjID(2, 1)));
    // The event is well formed, so it is ignored only because its sender is not the role set in
    // mUnits.
    others->OnBlackCameraColor("5,5,10,200");
    EXPECT_EQ(mBlack->mEndAlpha, -1);

    const Ref<PartnerSkillRecieverComponent> own = PartnerOf(role);
    own->OnBlackCameraColor("5,5");
    EXPECT_EQ(mBlack->mEndAlpha, -1) << "too few fields";
    // The fourth field is the end alpha and is stored unchanged, so 200 stays 200.
    own->OnBlackCameraColor("5,5,10,200");
    EXPECT_EQ(own->UnitObject(), Ref<IUnitObject>(role));
    EXPECT_EQ(mBlack->mEndAlpha, 200);
}

TEST_F(BlackFades, AUnitsFadeTurnsTheRemainingLightIntoTheEndAlpha) {
    const Ref<AnimatorComponent> driver = SceneObject::Create("Model")->AddComponent<AnimatorComponent>();
    // The fourth field is not a number, so the whole event is dropped.
    driver->StartBlackScene("5,5,10,x");
    EXPECT_EQ(mBlack->mEndAlpha, -1);
    // Here the field is the light that remains: 0 leaves none and gives the full alpha of 255,
    // where the partner's event would store 0.
    driver->StartBlackScene("5,5,10,0");
    EXPECT_EQ(mBlack->mEndAlpha, 255);
}

}  // namespace
}  // namespace kage
