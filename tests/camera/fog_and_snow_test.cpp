// The curve fog's samples and published values, and the snow's keyword and particles.
#include <gtest/gtest.h>

#include "camera/curve_fog.h"
#include "camera/snow_effect.h"
#include "engine/core/scene_transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/light.h"
#include "engine/render/shader.h"
#include "support/game/app_test.h"

namespace kage {
namespace {

// Checks CurveFog's sampling helpers on their own, then runs a fog and a snow component for a few
// frames and reads what they leave in the global shader values. Both fixtures build the component
// on a dormant object, so that its curve, gradient or particles are in place before Wake starts
// it. The keywords, the published values and the additive fog start are shared by the whole
// process, so a test that changes a static puts it back.
AnimationCurve Ramp() {
    AnimationCurve curve;
    curve.keys.Add({.time = 0, .value = 0});
    curve.keys.Add({.time = 10, .value = 1});
    return curve;
}

Gradient TwoColours(Color from, Color to) {
    Gradient gradient;
    gradient.keys.Add({.time = 0, .color = from});
    gradient.keys.Add({.time = 1, .color = to});
    return gradient;
}

TEST(CurveFogSampling, TheHeightSamplesEndWithACopyOfTheLastAndSmallResolutionsCountAsTwo) {
    List<Vector4> buffer;
    // The ramp rises from 0 to 1, but the samples run from 1 down to 0. Entry 37 starts at sample
    // 148, so y is sample 149, the last one, and z is sample 150, its copy.
    CurveFog::SampleAndFillCurve(Ramp(), buffer, 150);
    // 151 samples, four to an entry.
    ASSERT_EQ(buffer.Count(), 38);
    EXPECT_FLOAT_EQ(buffer[0].x, 1);
    EXPECT_FLOAT_EQ(buffer[37].z, 0);
    EXPECT_FLOAT_EQ(buffer[37].y, 0);
    EXPECT_GT(buffer[37].x, 0);

    // Taken as a resolution of two, each gives two samples and the copy, 1, 0 and 0, which fit in
    // one entry.
    for (const int resolution : {1, 0, -3}) {
        CurveFog::SampleAndFillCurve(Ramp(), buffer, resolution);
        ASSERT_EQ(buffer.Count(), 1) << resolution;
        EXPECT_FLOAT_EQ(buffer[0].x, 1);
        EXPECT_FLOAT_EQ(buffer[0].y, 0);
        EXPECT_FLOAT_EQ(buffer[0].z, 0);
    }

    List<CurveFog::GndColor> colours;
    // An empty list is given two entries, one sample and its copy, hence the equal reds. A list of
    // three keeps its size and holds black, white and the copy of white.
    CurveFog::FillGndcData(TwoColours(Color::Black(), Color::White()), colours);
    ASSERT_EQ(colours.Count(), 2);
    EXPECT_EQ(colours[1].r, colours[0].r);
    colours = List<CurveFog::GndColor>{{}, {}, {}};
    CurveFog::FillGndcData(TwoColours(Color::Black(), Color::White()), colours);
    EXPECT_FLOAT_EQ(colours[1].g, 1);
    EXPECT_FLOAT_EQ(colours[2].g, 1);
    // Fewer than two keys leave the samples alone.
    CurveFog::FillGndcData(Gradient{}, colours);
    EXPECT_FLOAT_EQ(colours[0].g, 0);
}

class CurveFogTest : public AppTest {
protected:
    CurveFogTest() {
        // An empty shader under the probe's name and a sun that casts shadows let the fog turn on;
        // a test below takes the shadows away and sees it stay off.
        Shader::Register(Shader::Parse(
            "#pragma shader \"" + std::string(CurveFog::kProbeShader) + "\"\n#pragma pass\nvoid main() {}\n",
            "Probe.shader"));
        mSun->castShadows = true;
        mSun->Transform()->SetEulerAngles({90, 0, 0});
    }

    Ref<CurveFog> Fog() {
        const Ref<SceneObject> holder = SceneObject::CreateDormant("Fog");
        const Ref<CurveFog> fog = holder->AddComponent<CurveFog>();
        fog->hCurve = Ramp();
        fog->gradient = TwoColours(Color::Red(), Color::Blue());
        holder->Wake();
        return fog;
    }
    static Vector4 Params() { return Shader::Globals()->GetVector("_CurveFogParams"); }

    Ref<Light> mSun = Spawn<Light>("Sun");
};

TEST_F(CurveFogTest, TheFogIsPublishedWithItsDistancesAndASecondOneGoes) {
    const Ref<CurveFog> fog = Fog();
    // With both distances at 100 the span would be zero. The expected values are those of an end
    // at 101: -1 / (101 - 100) = -1 and 101 / (101 - 100) = 101.
    fog->fogStart = 100;
    fog->fogEnd = 100;
    Step();
    EXPECT_TRUE(Shader::Globals()->IsKeywordEnabled(CurveFog::CURVE_FOG_KEYWORD));
    EXPECT_EQ(Params(), (Vector4{-1, 101, 1, 0}));
    EXPECT_EQ(Shader::Globals()->GetFloat("_CurveFogHResolution"), 149);
    // The published resolution is the index of the last sample: 50 samples give 49, while the
    // buffer holds 51 with the copy.
    EXPECT_EQ(Shader::Globals()->GetFloat("_GndCResolution"), 49);
    EXPECT_EQ(fog->gndcCB.Count(), 51);

    const Ref<CurveFog> second = Spawn<CurveFog>("Other");
    Step();
    // The later fog is destroyed within the step, so its Ref reads as null. Its going must not
    // turn off the keyword that the first fog still needs.
    EXPECT_FALSE(second);
    EXPECT_EQ(CurveFog::instance, fog);
    EXPECT_TRUE(Shader::Globals()->IsKeywordEnabled(CurveFog::CURVE_FOG_KEYWORD));

    fog->SetEnabled(false);
    EXPECT_FALSE(Shader::Globals()->IsKeywordEnabled(CurveFog::CURVE_FOG_KEYWORD));
    EXPECT_TRUE(fog->gndcCB.IsEmpty());
}

TEST_F(CurveFogTest, WithoutProbeCurveOrShadowingLightTheFogStaysOff) {
    mSun->castShadows = false;
    Fog();
    Step();
    EXPECT_FALSE(Shader::Globals()->IsKeywordEnabled(CurveFog::CURVE_FOG_KEYWORD));
}

TEST_F(CurveFogTest, TheNightBlendsTheValuesAndAnUnchangedBlendUploadsNothing) {
    const Ref<CurveFog> fog = Fog();
    // A start of 300 lies past an end of 200, so each is held to the other's given value: 200 - 1
    // = 199 and 300 + 1 = 301.
    fog->UpdateDayNightData(0, 300, 200, 1);
    EXPECT_EQ(fog->nightFogStart, 199);
    EXPECT_EQ(fog->nightFogEnd, 301);

    fog->fogStart = 0;
    CurveFog::fogStartAdditive = -50;
    fog->UpdateDayNightData(0, 100, 400, 1);
    const int before = fog->gndcUploads;
    // A scene without a night gradient keeps its day colours and distances, rather than a black fog.
    fog->UpdateDayNightGNDC(Gradient{}, 1);
    EXPECT_EQ(fog->gndcUploads, before);
    EXPECT_EQ(fog->currentFogStart(), -50);
    EXPECT_NEAR(fog->gndcCB[0].x, 1, 1e-5f);
    // Halfway from the day's start of 0 to the night's 100 is 50, and the additive -50 brings it
    // to 0. Red blended halfway to black leaves 0.5. The second, equal call must not upload again.
    fog->UpdateDayNightGNDC(TwoColours(Color::Black(), Color::Black()), 0.5f);
    fog->UpdateDayNightGNDC(TwoColours(Color::Black(), Color::Black()), 0.5f);
    EXPECT_EQ(fog->gndcUploads, before + 1);
    EXPECT_EQ(fog->currentFogStart(), 0);
    EXPECT_NEAR(fog->gndcCB[0].x, 0.5f, 1e-5f);
    // The field is static, so a value left here would shift the fog of later tests.
    CurveFog::fogStartAdditive = 0;

    // A multiplier of 0 comes out as 0.1, its lower bound.
    fog->hCurveMultiply = 0;
    fog->CloseDayNight();
    EXPECT_FLOAT_EQ(fog->currentCurveMultiply(), 0.1f);
    EXPECT_EQ(fog->nightFogStart, -1);
    EXPECT_NEAR(fog->gndcCB[0].x, 1, 1e-5f);
}

class SnowTest : public AppTest {
protected:
    Ref<SnowEffect> Snow() {
        const Ref<SceneObject> holder = SceneObject::CreateDormant("Snow");
        const Ref<SnowEffect> snow = holder->AddComponent<SnowEffect>();
        const Ref<SceneObject> flakes = SceneObject::Create("Flakes", holder->Transform());
        snow->particles.Add(flakes->AddComponent<ParticleSystem>());
        holder->Wake();
        return snow;
    }
};

TEST_F(SnowTest, TheSnowShowsAboveItsThresholdAndASecondOneGoes) {
    const Ref<SnowEffect> snow = Snow();
    const Ref<SceneObject> flakes = snow->particles[0]->Object();
    // The two limits differ at exactly 0.001: the keyword is already on there, while the flakes
    // show only above it.
    for (const auto& [blend, shown] : {std::pair{0.001f, false}, {0.0011f, true}, {0.0f, false}}) {
        snow->blend = blend;
        Step();
        EXPECT_EQ(flakes->ActiveSelf(), shown) << blend;
        EXPECT_EQ(Shader::Globals()->IsKeywordEnabled(SnowEffect::SNOW_ON_KEYWORD), blend >= 0.001f) << blend;
    }

    // The loop ended at 0 with the keyword off; it has to be on for the check that the second
    // snow's going leaves it alone.
    snow->blend = 1;
    const Ref<SnowEffect> second = Spawn<SnowEffect>("Other");
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(SnowEffect::Instance(), snow);
    EXPECT_TRUE(Shader::Globals()->IsKeywordEnabled(SnowEffect::SNOW_ON_KEYWORD));
    // No step follows, so the flakes and the keyword must go off within the call itself.
    snow->SetEnabled(false);
    EXPECT_FALSE(flakes->ActiveSelf());
    EXPECT_FALSE(Shader::Globals()->IsKeywordEnabled(SnowEffect::SNOW_ON_KEYWORD));
}

}  // namespace
}  // namespace kage
