// The rain's two hidden companions: the sky box and fog, and the puddles, each blending in and out on its own clock.
#include "camera/box_rain.h"
#include "camera/curve_fog.h"
#include "camera/quelto_water.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "scene/day_night.h"

namespace kage {
namespace {

// Below it the rain's sky and puddles are off.
constexpr float kOff = 0.01f;
// Above it the sky has stopped changing, and the waters no longer need to follow it.
constexpr float kSettled = 0.98f;

// The keyword is global shader state and stays as set until the opposite call, so repeating the
// same call each frame changes nothing.
void Keyword(std::string_view keyword, bool on) {
    if (on) {
        Shader::Globals()->EnableKeyword(keyword);
    } else {
        Shader::Globals()->DisableKeyword(keyword);
    }
}

}  // namespace

// Goes to full strength at once without touching the blend field, so the next OnFrame replaces
// this 1 with its own blend, or turns the keyword off if that is still at kOff or below.
void BoxRainDeamom::EnableRainSkybox(Ref<BoxRain> rain) {
    if (!rain || !rain->rainCube) return DisableRainSkybox();
    Keyword(rainSkyboxKeyword, true);
    Shader::Globals()->SetFloat(skyboxBlendPropName, 1);
    Shader::Globals()->SetTexture(skyboxCubePropName, rain->rainCube);
}

void BoxRainDeamom::DisableRainSkybox() { Keyword(rainSkyboxKeyword, false); }

// Each value runs from its neutral, 0 for the numbers and white for the colours, so a blend of 0
// leaves the same state as DisableRainFog. The lerps do not clamp; callers pass 1 or an already
// clamped blend. The casts cut toward zero: a curve fog start of 25 at blend 0.5 gives 12.5 and is
// stored as 12.
void BoxRainDeamom::WriteRainFog(const BoxRain& rain, float blend) {
    CurveFog::fogStartAdditive =
        static_cast<int>(Math::LerpUnclamped(0, static_cast<float>(rain.rainCurveFogStart_dayNight()), blend));
    CurveFog::fogEndAdditive =
        static_cast<int>(Math::LerpUnclamped(0, static_cast<float>(rain.rainCurveFogEnd_dayNight()), blend));
    CurveFog::gradientRotationAdditive = Math::LerpUnclamped(0, rain.rainCurveFogRotation_dayNight(), blend);
    CurveFog::hCurveMultiplyAdditive = Math::LerpUnclamped(0, rain.rainCurveMultiply_dayNight(), blend);
    CurveFog::fogColorAdditive = Color::LerpUnclamped(Color::White(), rain.rainCurveFogColor_dayNight(), blend);
    LinearFogController::fogStartAdditive =
        Math::LerpUnclamped(0, static_cast<float>(rain.rainFogStart_dayNight()), blend);
    LinearFogController::fogEndAdditive = Math::LerpUnclamped(0, static_cast<float>(rain.rainFogEnd_dayNight()), blend);
    LinearFogController::fogColorAdditive = Color::LerpUnclamped(Color::White(), rain.rainFogColor_dayNight(), blend);
}

void BoxRainDeamom::EnableRainFog(Ref<BoxRain> rain) {
    if (rain) WriteRainFog(*rain, 1);
}

void BoxRainDeamom::DisableRainFog() {
    CurveFog::fogStartAdditive = 0;
    CurveFog::fogEndAdditive = 0;
    CurveFog::gradientRotationAdditive = 0;
    CurveFog::hCurveMultiplyAdditive = 0;
    CurveFog::fogColorAdditive = Color::White();
    LinearFogController::fogStartAdditive = 0;
    LinearFogController::fogEndAdditive = 0;
    LinearFogController::fogColorAdditive = Color::White();
}

// The ids are looked up once here because OnFrame writes through them, so this has to run before
// the first frame.
void BoxRainDeamom::OnCreated() {
    skyboxBlendPropId = ShaderValues::IdOf(skyboxBlendPropName);
    skyboxCubePropId = ShaderValues::IdOf(skyboxCubePropName);
    LinearFogController::Init();
}

void BoxRainDeamom::OnDestroyed() { SceneObject::Destroy(SceneObject::Find("LinearFog")); }

void BoxRainDeamom::OnFrame() {
    // The sign of flag times kRate sets the direction, and a flag of 0 holds the blend. Scaling by
    // the frame time keeps the fade equally long at any frame rate, and the clamp stops a long
    // frame from overshooting 0 or 1.
    blend = Math::Clamp01(blend + flag * kRate * Time::Delta());
    if (blend <= kOff || !boxRain || !boxRain->rainCube) {
        DisableRainSkybox();
    } else {
        Shader::Globals()->SetFloat(skyboxBlendPropId, blend);
        Shader::Globals()->SetTexture(skyboxCubePropId, boxRain->rainCube);
        Keyword(rainSkyboxKeyword, true);
        if (blend < kSettled) {
            QueltoWater::SetRefractionNeedUpdate();
            QueltoWater::SetReflectionNeedUpdate();
        }
    }
    // The fog does not depend on the cube or on kOff. With no rain to read from, the shared
    // offsets must be reset, or the last ones written would stay in force.
    if (!boxRain) return DisableRainFog();
    WriteRainFog(*boxRain, blend);
}

void PuddleDeamon::EnablePuddle() { Keyword(puddleKeyword, true); }
void PuddleDeamon::DisablePuddle() { Keyword(puddleKeyword, false); }
void PuddleDeamon::SetBlendAs1() { Shader::Globals()->SetFloat("_PuddleBlend", 1); }

void PuddleDeamon::OnCreated() { puddleBlendPropId = ShaderValues::IdOf("_PuddleBlend"); }

void PuddleDeamon::OnFrame() {
    blend = Math::Clamp01(blend + flag * kRate * Time::Delta());
    Shader::Globals()->SetFloat(puddleBlendPropId, blend);
    // Decided anew each frame from the blend, so a fade-out switches the puddles off by itself at
    // 0.01, and a direct EnablePuddle or DisablePuddle lasts only until the next frame.
    Keyword(puddleKeyword, blend > kOff);
}

}  // namespace kage
