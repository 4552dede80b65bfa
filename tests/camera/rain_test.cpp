// The rain: its registration, splashes, lens rain and blow-rain event, and the fog, sky and puddles it blends in.
#include <gtest/gtest.h>

#include "camera/box_rain.h"
#include "camera/curve_fog.h"
#include "camera/screen_rain.h"
#include "common/client_event_define.h"
#include "engine/core/scene_transform.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "fx/authored_animations.h"
#include "scene/day_night.h"
#include "scene/quality_manager.h"
#include "support/game/app_test.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// Drives a BoxRain through stepped frames and checks what it leaves in shared state. Its effects
// go to places that outlive one object: the global shader keywords, the static fog additives,
// `BoxRain::Instance()` and `IsCreatBlowRainPanel`. The fixture supplies the tagged main camera
// and the player that the rain follows. Tests build a rain with `Rain()`, set its fields, step,
// then read either the component or the globals. Some write a companion's `flag` or `blend`
// directly to start from a known point of a fade.
class RainTest : public AppTest {
protected:
    // The members below are initialised before this body runs, so the camera, the unit manager and
    // the role already exist here.
    RainTest() {
        mCamera->Object()->SetTag("MainCamera");
        mRole->SetTransform(mRole->Object()->Transform());
        mUnits->mRoleObject = mRole;
        mRole->Transform()->SetPosition({10, 0, 10});
    }
    // The flag is static, so a test that ends with the event raised would leave the next one
    // unable to see a fresh one.
    ~RainTest() override { BoxRain::IsCreatBlowRainPanel = false; }

    // A rain object with drops and a splash template of three cells at thirty a second.
    Ref<BoxRain> Rain() {
        // Dormant until the end: the drops and the splash template must be in place as children
        // before the rain wakes.
        const Ref<SceneObject> holder = SceneObject::CreateDormant("Rain");
        const Ref<SceneObject> drops = SceneObject::Create("Drops", holder->Transform());
        drops->AddComponent<ParticleSystem>();
        drops->AddComponent<ParticleRenderer>();
        const Ref<SceneObject> splash = SceneObject::Create("Splash", holder->Transform());
        splash->AddComponent<MeshRenderer>();
        const Ref<SpriteSheetAnimation> sheet = splash->AddComponent<SpriteSheetAnimation>();
        sheet->tilesX = 3;
        // The template itself stays inactive.
        splash->SetActive(false);
        const Ref<BoxRain> rain = holder->AddComponent<BoxRain>();
        holder->Wake();
        return rain;
    }
    // `y` is the height of a unit direction and must lie within -1 and 1; the root gives the level
    // part that keeps the length at 1. For 0.36 that is about 0.93.
    void LookUp(float y) { mCamera->Transform()->SetRotation(Quaternion::LookRotation({0, y, std::sqrt(1 - y * y)})); }
    static bool Global(std::string_view keyword) { return Shader::Globals()->IsKeywordEnabled(keyword); }

    Ref<Camera> mCamera = Spawn<Camera>("GameSceneCamera");
    Ref<UnitObjectManager> mUnits = mLaunch->AddComponent<UnitObjectManager>();
    Ref<QualityManager> mQuality = mLaunch->AddComponent<QualityManager>();
    Ref<RoleObject> mRole = Spawn<RoleObject>("Role");
};

TEST_F(RainTest, ASecondRainGoesAndLeavesTheFirstsSkyFogAndPuddles) {
    const Ref<BoxRain> rain = Rain();
    rain->rainCube = Texture::White();
    rain->rainCurveFogStart = -40;
    StepSeconds(3);
    ASSERT_TRUE(Global("PUDDLE_PROCEDURAL"));
    ASSERT_TRUE(Global("RAIN_SKYBOX"));
    EXPECT_EQ(CurveFog::fogStartAdditive, -40);
    // The rain follows the player.
    EXPECT_EQ(rain->Transform()->Position(), (Vector3{10, 0, 10}));

    // This rain has neither a cube nor a fog start of its own, so if its removal cleaned up the
    // globals, the first rain's values checked below would be lost.
    const Ref<BoxRain> second = Spawn<BoxRain>("Other");
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(BoxRain::Instance(), rain);
    EXPECT_TRUE(Global("PUDDLE_PROCEDURAL"));
    EXPECT_TRUE(Global("RAIN_SKYBOX"));
    EXPECT_EQ(CurveFog::fogStartAdditive, -40);

    SceneObject::Destroy(rain->Object());
    Step();
    EXPECT_FALSE(BoxRain::Instance());
    EXPECT_FALSE(Global("PUDDLE_PROCEDURAL"));
    EXPECT_EQ(CurveFog::fogStartAdditive, 0);
}

TEST_F(RainTest, SplashesAreReusedOnceTheyEndAndTakeTheirOpacityFromTheRange) {
    const Ref<BoxRain> rain = Rain();
    // Both ends of the range are negative, and the opacity must still come out as 0, not below it.
    rain->splatAlpha = {-1, -0.5f};
    Step();
    EXPECT_EQ(rain->workingRainPool.Count(), 2);
    EXPECT_EQ(rain->workingRainPool[0]->rainOpacity, 0);
    EXPECT_TRUE(rain->workingRainPool[0]->rain);
    // Three cells at thirty a second end in a tenth of a second, and from then on the pool holds as many as play.
    Step(10);
    // Free and playing splashes are counted together, since one only moves between the pools. At
    // the first step's two per step, 21 steps without reuse would make 42, far over the limit of
    // 12.
    const int made = rain->freeRainPool.Count() + rain->workingRainPool.Count();
    Step(10);
    EXPECT_EQ(rain->freeRainPool.Count() + rain->workingRainPool.Count(), made);
    EXPECT_LE(made, 12);

    // Turning the rain off empties the free pool as well as the playing one.
    rain->SetRainEnabled(false);
    EXPECT_TRUE(rain->freeRainPool.IsEmpty());
    EXPECT_TRUE(rain->workingRainPool.IsEmpty());
    EXPECT_FALSE(rain->particleSys->Object()->ActiveSelf());
}

TEST_F(RainTest, NoSplashRateMakesNoSplashAndIndoorsTheRainRests) {
    const Ref<BoxRain> rain = Rain();
    rain->splatRate = 0;
    Step(3);
    EXPECT_TRUE(rain->workingRainPool.IsEmpty());
    // The first three steps left the rain at the player's (10, 0, 10). Once indoors, moving the
    // player no longer moves it.
    mRole->SetInDoor(true);
    mRole->Transform()->SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(rain->Transform()->Position(), (Vector3{10, 0, 10}));
}

TEST_F(RainTest, EnablingAgainRestartsTheBlendsAndTheDrops) {
    const Ref<BoxRain> rain = Rain();
    Step();
    // Puts the rain in the state after a finished blend. It was not turned off in between, so
    // `SetRainEnabled(true)` must do its work even on a rain that is already on.
    rain->puddleDeamon->flag = 0;
    rain->particleSys->Object()->SetActive(false);
    rain->SetRainEnabled(true);
    EXPECT_TRUE(rain->RainEnabled());
    EXPECT_EQ(rain->puddleDeamon->flag, 1);
    EXPECT_TRUE(rain->particleSys->Object()->ActiveSelf());
}

TEST_F(RainTest, TheLensFillsInAThirdOfASecondLookingUpAndStaysOffBelowHighQuality) {
    const Ref<BoxRain> rain = Rain();
    mPrefs->SetGameOptions_Quality("Medium");
    LookUp(0.36f);
    // Ten steps of 1/30 s take the factor from 0 to 1, a rate of 3 a second. It runs at Medium
    // too; only the lens effect and the event are held back.
    Step(10, 1.0 / 30);
    EXPECT_NEAR(rain->screenRainFactor, 1, 1e-4f);
    ASSERT_TRUE(rain->screenRain);
    EXPECT_FALSE(rain->screenRain->Enabled());
    EXPECT_FALSE(BoxRain::IsCreatBlowRainPanel);

    // The limit for looking up lies between 0.35 and 0.36. Just under it the lens dries at the
    // same rate: 5/30 s times 3 takes 0.5 off the full 1.
    LookUp(0.35f);
    Step(5, 1.0 / 30);
    EXPECT_NEAR(rain->screenRainFactor, 0.5f, 1e-4f);
}

TEST_F(RainTest, TheBlowRainEventWaitsForTheLockAndComesOncePerSpell) {
    const auto raised = RecordEvents(ClientEventDefine::OnGoBlowRainState);
    const Ref<BoxRain> rain = Rain();
    mPrefs->SetGameOptions_Quality("High");
    // The lock is counted in steps: ninety pass in silence and the ninety-first raises the event.
    rain->SetPaizPanelLock(90);
    LookUp(0.9f);
    Step(90);
    EXPECT_TRUE(raised->IsEmpty());
    Step();
    EXPECT_EQ(raised->Count(), 1);
    Step(30);
    EXPECT_EQ(raised->Count(), 1);

    // A dry lens arms it again.
    LookUp(0);
    Step(12);
    EXPECT_FALSE(BoxRain::IsCreatBlowRainPanel);
    rain->SetPaizPanelLock(0);
    LookUp(0.9f);
    Step(12);
    EXPECT_EQ(raised->Count(), 2);
}

TEST_F(RainTest, TheFogAdditivesFollowTheCompanionsBlendAndFadeAtNight) {
    const Ref<BoxRain> rain = Rain();
    // A start of -50 times 0.33 is -16.5. The linear fog keeps the fraction, while the curve fog
    // gets the whole number -16.
    BoxRainDeamom::WriteRainFog(*rain, 0.33f);
    EXPECT_EQ(CurveFog::fogStartAdditive, -16);
    EXPECT_FLOAT_EQ(LinearFogController::fogStartAdditive, -16.5f);

    const Ref<DayNight> dayNight = Spawn<DayNight>("DayNight");
    // Night scales the start by one minus its blend: -50 becomes -25 at 0.5 and 0 at 1, where the
    // fog colour also turns to neutral white whatever `rainFogColor` holds.
    dayNight->blend = 0.5f;
    EXPECT_EQ(rain->rainCurveFogStart_dayNight(), -25);
    dayNight->blend = 1;
    rain->rainFogColor = {0.2f, 0.3f, 0.4f, 1};
    BoxRainDeamom::EnableRainFog(rain);
    EXPECT_EQ(CurveFog::fogStartAdditive, 0);
    EXPECT_EQ(LinearFogController::fogColorAdditive, Color::White());
}

TEST_F(RainTest, TheSkyKeywordIsOnOnlyAboveTheThreshold) {
    const Ref<BoxRain> rain = Rain();
    rain->rainCube = Texture::White();
    rain->boxRainDeamon->flag = 0;
    // The comparison is strict, so exactly 0.01 is still off. A step of zero seconds lets the rain
    // read the blend without time passing.
    for (const auto& [blend, on] : {std::pair{0.01f, false}, {0.0101f, true}, {0.5f, true}}) {
        rain->boxRainDeamon->blend = blend;
        Step(1, 0);
        EXPECT_EQ(Global("RAIN_SKYBOX"), on) << blend;
    }
}

}  // namespace
}  // namespace kage
