// Drops that fly to the player, the hit flash, the rolling number and the curve jump.
#include "camera/camera_manager.h"
#include "engine/canvas/text_label.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "fx/bezier_jump.h"
#include "fx/effect_manager.h"
#include "fx/fly_to_role.h"
#include "fx/object_flash.h"
#include "fx/show_number_animation.h"
#include "resources/res_manager.h"
#include "support/base/log_capture.h"
#include "support/game/app_test.h"
#include "unit/base/i_unit_object.h"

namespace kage {
namespace {

// Counts the requests for the pick-up effect, and serves none.
class EffectRequests : public IResManager {
public:
    // Both ways of loading feed one counter, so a request is noticed whichever of them the caller
    // uses. The completion callback is not called, so nothing is ever built from the request.
    void LoadAsset(std::string_view path, LoadComplete, Any, std::string_view, bool, bool) override { Count(path); }
    void LoadAssetSync(std::string_view path, LoadComplete, Any, std::string_view, bool) override { Count(path); }

    int pickUps = 0;

private:
    // The suffix test yields 0 or 1, so requests for other assets pass without being counted.
    void Count(std::string_view path) { pickUps += path.ends_with("E_Common_shiqu"); }
    // Puts this object in place as the shared resource manager, so it has to be added before the
    // first asset is requested.
    void OnCreated() override { SetInstance(this); }
};

// The members declared at the bottom are initialised before the constructor body runs, which is
// why the body can already use the camera manager and the player.
class FlyToRoleTest : public AppTest {
protected:
    FlyToRoleTest() {
        // A fixed seed makes the random draws the same in every run.
        Random::Seed(7);
        // Both values are static and would carry over from one test to the next. From split 0 the
        // first item takes 0.1, and a time_sound of 1 is enough for one sound at once.
        FlyToRole::split = 0;
        FlyToRole::time_sound = 1;
        mCameras->mCurrentCamera = SceneObject::Create("Camera")->AddComponent<Camera>();
        mPlayer->SetPosition({0, 0, 12});
    }

    // Target and ending are set before the first step, so they are in place when the flight
    // starts. With endsOnArrival false the flight outlives its arrival and can still be inspected.
    Ref<FlyToRole> Drop(Vector3 at, bool endsOnArrival = true) {
        const Ref<SceneObject> item = SceneObject::Create("Item");
        item->Transform()->SetPosition(at);
        const Ref<FlyToRole> flight = item->AddComponent<FlyToRole>();
        flight->target = mPlayer;
        flight->bDestroyObject = endsOnArrival;
        return flight;
    }

    Ref<CameraManager> mCameras = mLaunch->AddComponent<CameraManager>();
    Ref<SceneTransform> mPlayer = SceneObject::Create("Player")->Transform();
};

TEST_F(FlyToRoleTest, ItemsAimAtTheTopCornersInTurnThenHomeInOnTheirTarget) {
    List<Ref<FlyToRole>> flights;
    for (int i = 0; i < 10; ++i) flights.Add(Drop({static_cast<float>(i), 0, 6}));
    Step();
    for (int i = 0; i < flights.Count(); ++i) {
        // The side alternates by order of launch: items 0, 2 and 4 get 0.1, items 1, 3 and 5 get
        // 0.9.
        EXPECT_FLOAT_EQ(flights[i]->direct, i % 2 == 0 ? 0.1f : 0.9f) << i;
        EXPECT_EQ(flights[i]->mStep, 1);
    }
    // The reference turns false once the object is destroyed, and that is what the wait below
    // looks for. The limit of 600 makes an item that never arrives fail instead of hanging the
    // test.
    const Ref<SceneObject> first = flights[0]->Object();
    ASSERT_TRUE(StepUntil([&] { return !first; }, 30 * 20)) << "it ends itself on arrival";
}

TEST_F(FlyToRoleTest, AFastItemStopsOnItsAimInsteadOfSwingingAboutIt) {
    const Ref<EffectRequests> requests = mLaunch->AddComponent<EffectRequests>();
    mLaunch->AddComponent<EffectManager>();
    const Ref<IUnitObject> unit = mPlayer->Object()->AddComponent<IUnitObject>();
    unit->SetTransform(mPlayer);
    const Ref<FlyToRole> flight = Drop({0, 0, 6}, false);
    Step();
    // Zeroed after the first step, once the item has launched, to cut its wait short.
    flight->delayTime = 0;
    // A tenth of a second at this acceleration adds 300 to the speed, while item and player start
    // 6 apart. One frame's travel can therefore exceed the distance left, which is the case that
    // could overshoot.
    flight->acceleration = 3000;
    ASSERT_TRUE(StepUntil([&] { return flight->mStep == 3; }, 120));
    // The extra frames matter: an item swinging about its aim could be close at the moment of
    // arrival and far off a few frames later.
    Step(5);
    EXPECT_LT(Vector3::Distance(flight->Transform()->Position(), mPlayer->Position()), 0.5f);
    EXPECT_TRUE(flight->bRun) << "one that does not end stays where it arrived";
    // It keeps trying its sound there, but shows its arrival once, not on every frame.
    StepSeconds(1);
    // The count spans all frames since arrival, so a request made on every frame would show up as
    // a much larger number.
    EXPECT_EQ(requests->pickUps, 1);
}

TEST_F(FlyToRoleTest, ThePickUpSoundIsSharedOutByTheTimeThatWaitingItemsSum) {
    List<Ref<FlyToRole>> flights{Drop({0, 0, 6}, false), Drop({1, 0, 6}, false), Drop({2, 0, 6}, false)};
    Step();
    // With no delay left, all three items compete for the sound in the same frame.
    for (const Ref<FlyToRole> flight : flights) flight->delayTime = 0;
    const auto sounded = [&] {
        return std::ranges::count_if(flights, [](const Ref<FlyToRole>& flight) { return flight->mPlayedSound; });
    };
    Step();
    EXPECT_EQ(sounded(), 1) << "the sum starts at 1, enough for one";
    // The two that still wait both add their frame time, so the next finds a second's worth after half a second.
    StepSeconds(0.4);
    // Two waiting items have added 0.4 each, and 0.8 is still short of 1.
    EXPECT_EQ(sounded(), 1);
    StepSeconds(0.2);
    // The pair reaches 1 after about 0.5 seconds and one of them sounds. The last one, now adding
    // alone, gathers only about 0.1 in the time left, so the count stops at two.
    EXPECT_EQ(sounded(), 2);
}

TEST_F(FlyToRoleTest, ARecycledItemWithoutATargetIsPutAwayRatherThanDestroyed) {
    const Ref<FlyToRole> flight = Drop({0, 0, 6});
    // Drop left bDestroyObject true, so this also shows that recycling takes precedence over
    // destruction.
    flight->SetUseRecycle(true);
    flight->target = nullptr;
    Step();
    flight->delayTime = 0;
    Step(2);
    // Checks that the object still exists before the lines below reach through the reference.
    ASSERT_TRUE(flight);
    EXPECT_FALSE(flight->Enabled());
    EXPECT_FALSE(flight->Object()->ActiveSelf());

    // Reused, it launches again from where it is.
    flight->Object()->SetActive(true);
    // Putting the item away switched off both the object and the component, so both have to be
    // switched on again, and the target set, before the restart.
    flight->SetEnabled(true);
    flight->target = mPlayer;
    flight->ReStart();
    EXPECT_TRUE(flight->bRun);
    EXPECT_EQ(flight->mStep, 1);
}

// Before any test registers the rim shader.
TEST_F(FlyToRoleTest, WithoutItsShaderAFlashIsLoggedOnceAndChangesNothing) {
    const LogCapture log;
    const Ref<MeshRenderer> body = SceneObject::Create("Body")->AddComponent<MeshRenderer>();
    const Shared<Material> skin = Material::Create("Kage/Unlit");
    body->SetSharedMaterials({skin});
    const Ref<ObjectFlash> flash = body->Object()->AddComponent<ObjectFlash>();
    Step();
    flash->ResetTime();
    // The second request is there for the error count below, which must not grow with each call.
    flash->ResetTime();
    EXPECT_EQ(body->SharedMaterials(), List<Shared<Material>>{skin});
    EXPECT_FALSE(flash->Enabled());
    EXPECT_EQ(log.Errors().size(), 1u);
}

class ObjectFlashTest : public AppTest {
protected:
    ObjectFlashTest() {
        // The registration outlasts this fixture, so the test above that needs the shader to be
        // missing has to stay ahead of this class. _AllPower is the property the tests read to
        // follow the fade.
        Shader::Register(Shader::Parse(R"(
            #pragma shader "Effect/TransparentRim"
            #pragma property _AllPower float 0
            #pragma pass
            void main() {})",
                                       "rim.shader"));
        mBody->SetSharedMaterials({mSkin});
        // The model's own materials are recorded here, so the skin has to be on the body first.
        mFlash->ModelChange(nullptr, false);
        Step();
    }

    Ref<SceneObject> mModel = SceneObject::Create("Model");
    // The renderer sits one level below the flash, so the flash has to reach into the children.
    // mModel must stay declared first, since this initialiser and that of mFlash use it.
    Ref<MeshRenderer> mBody = SceneObject::Create("Body", mModel->Transform())->AddComponent<MeshRenderer>();
    Shared<Material> mSkin = Material::Create("Kage/Unlit");
    Ref<ObjectFlash> mFlash = mModel->AddComponent<ObjectFlash>();
};

TEST_F(ObjectFlashTest, AFlashFadesTheRimOutOnceAndLeavesOnlyTheModelsOwnMaterials) {
    EXPECT_FALSE(mFlash->Enabled()) << "idle until asked";
    mFlash->ResetTime();
    ASSERT_EQ(mBody->SharedMaterials().Count(), 2);
    const Shared<Material> rim = mBody->SharedMaterials()[1];
    EXPECT_FLOAT_EQ(rim->GetFloat("_AllPower"), 2);
    StepSeconds(0.15);
    // Falling from 2 to about 1 in 0.15 seconds puts the whole fade at about 0.3. The tolerance
    // allows for the length of a frame.
    EXPECT_NEAR(rim->GetFloat("_AllPower"), 1, 0.25);
    mFlash->ResetTime();
    // This makes 0.35 seconds since the first call, just past the end. Had the second call
    // restarted the fade, it would run until 0.45 and the flash would still be enabled.
    StepSeconds(0.2);
    EXPECT_FALSE(mFlash->Enabled()) << "a second call does not extend the flash";
    EXPECT_EQ(mBody->SharedMaterials(), List<Shared<Material>>{mSkin});
}

TEST_F(ObjectFlashTest, AModelChangeDuringAFlashDoesNotTakeTheRimForTheModelsOwn) {
    mFlash->ResetTime();
    Step();
    // At this moment the body's list holds the skin and the rim. Recording it as it stands would
    // make the rim permanent and give three materials on the next flash.
    mFlash->ModelChange(nullptr, false);
    StepSeconds(0.4);
    EXPECT_EQ(mBody->SharedMaterials(), List<Shared<Material>>{mSkin});
    mFlash->ResetTime();
    EXPECT_EQ(mBody->SharedMaterials().Count(), 2) << "one rim, not two";
    StepSeconds(0.4);
    EXPECT_EQ(mBody->SharedMaterials(), List<Shared<Material>>{mSkin});
}

struct RollCase {
    int number;
    std::vector<std::string> shown;
};

// The texts of a roll, frame by frame, and the frame of its completion call.
std::pair<std::vector<std::string>, int> Roll(int number) {
    const Ref<TextLabel> label = SceneObject::Create("Number")->AddComponent<TextLabel>();
    ShowNumberAnimation roll;
    // Stays -1 if the completion is never called.
    int completedAt = -1;
    int frame = 0;
    // Captures the counter by reference, so it records the frame in which the call comes.
    roll.onShowComplete = [&] { completedAt = frame; };
    roll.SetNumber(label, number);
    std::vector<std::string> shown;
    for (; roll.IsPlaying() && frame < 1000; ++frame) {
        const std::string before = label->Text();
        roll.Update();
        // The last update only reports completion and leaves the text alone, so it adds no entry.
        if (roll.IsPlaying() || label->Text() != before) shown.push_back(label->Text());
    }
    return {shown, completedAt};
}

class NumberRollTest : public EngineTest {};

TEST_F(NumberRollTest, EachDigitRollsTwicePastItsValueOnesFirst) {
    const auto [seven, sevenDone] = Roll(7);
    // A digit d runs through 0 to 9 once and then from 0 to d, which makes d + 11 texts: 18 for a
    // 7, in frames 0 to 17.
    const std::vector<std::string> expected{"0", "1", "2", "3", "4", "5", "6", "7", "8",
                                            "9", "0", "1", "2", "3", "4", "5", "6", "7"};
    EXPECT_EQ(seven, expected);
    EXPECT_EQ(sevenDone, 18) << "one frame after the last text";

    const auto [three, threeDone] = Roll(305);
    ASSERT_EQ(three.size(), static_cast<size_t>((5 + 11) + (0 + 11) + (3 + 11)));
    // The ones digit fills entries 0 to 15, so entry 16 is the first of the tens, rolling in front
    // of the settled 5. Eleven entries later the hundreds begin.
    EXPECT_EQ(three[16], "05");
    EXPECT_EQ(three[27], "005");
    EXPECT_EQ(three.back(), "305");

    // Nothing rolls for zero or less, and no completion is called.
    const Ref<TextLabel> label = SceneObject::Create("Number")->AddComponent<TextLabel>();
    ShowNumberAnimation none;
    bool called = false;
    none.onShowComplete = [&] { called = true; };
    none.SetNumber(label, -12);
    none.Update();
    EXPECT_EQ(label->Text(), "-12");
    EXPECT_FALSE(called);
}

TEST_F(NumberRollTest, AStoppedRollShowsTheWholeNumber) {
    const Ref<TextLabel> label = SceneObject::Create("Number")->AddComponent<TextLabel>();
    ShowNumberAnimation roll;
    roll.SetNumber(label, 4096);
    roll.Update();
    roll.Stop();
    EXPECT_FALSE(roll.IsPlaying());
    EXPECT_EQ(label->Text(), "4096");
}

class BezierJumpTest : public EngineTest {};

TEST_F(BezierJumpTest, TheCurveRunsFromTheFirstPointToTheThirdAndMissesTheMiddleOne) {
    const Ref<IUnitObject> unit = Spawn<IUnitObject>("Unit");
    unit->SetTransform(unit->Object()->Transform());
    BezierJump jump;
    jump.mTarget = unit;
    // Drawn before there are any control points, which has to pass without harm.
    jump.DrawCurve(0.5f);
    jump.controlPoints = {{0, 0, 0}, {2, 4, 0}, {4, 0, 0}};
    jump.DrawCurve(0);
    EXPECT_EQ(unit->Position(), (Vector3{0, 0, 0}));
    jump.DrawCurve(0.5f);
    // Halfway, the points weigh a quarter, a half and a quarter: x is 0 + 1 + 1 and y is 0 + 2 +
    // 0. The middle point pulls the curve up to 2, not to its own height of 4.
    EXPECT_EQ(unit->Position(), (Vector3{2, 2, 0}));
    jump.DrawCurve(1);
    EXPECT_EQ(unit->Position(), (Vector3{4, 0, 0}));

    BezierJump unaimed;
    // Given valid points, so that the missing target is the one thing this call lacks.
    unaimed.controlPoints = jump.controlPoints;
    EXPECT_NO_THROW(unaimed.DrawCurve(0.5f));
}

}  // namespace
}  // namespace kage
