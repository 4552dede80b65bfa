#include "scene/day_night.h"

#include "camera/box_rain.h"
#include "camera/curve_fog.h"
#include "camera/quelto_water.h"
#include "camera/shadow_occlusion_dynamic.h"
#include "engine/core/scene_object.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace kage {
namespace {

// Tells the shaders that the parameters have been set.
constexpr float kParametersValid = 789;
constexpr std::string_view kTint = "_TintColor";

// While a scene is waking, its environment may not be enabled yet. A plain one is made only where there is none, since
// the one made would then be in force in place of the scene's own.
Ref<Environment> SceneEnvironment() {
    const List<Ref<Environment>> all = SceneObject::FindComponents<Environment>();
    for (const Ref<Environment>& environment : all) {
        if (environment.Get() == &Environment::InForce()) return environment;
    }
    return all.IsEmpty() ? Environment::Current() : all[0];
}

Ref<CurveFog> EnabledCurveFog() {
    return CurveFog::instance && CurveFog::instance->Enabled() ? CurveFog::instance : nullptr;
}

// How far the rain's sky has come in, 0 to 1: it rises from the rain's start and falls after its end.
float Overcast() {
    const Ref<BoxRain> rain = BoxRain::Instance();
    if (!rain) return 0;
    if (rain->boxRainDeamon) return rain->boxRainDeamon->blend;
    return rain->IsActiveAndEnabled() ? 1 : 0;
}

// While the rain's fog controller lives, it owns the scene's linear fog: the day or night fog becomes its current fog,
// to which it adds the rain's terms, rather than being overwritten by its day fog in the same frame.
void HoldFog(const LinearFog& fog) {
    if (const Ref<LinearFogController> controller = LinearFogController::Instance()) return controller->Hold(fog);
    fog.ApplyToScene();
}

}  // namespace

LinearFog LinearFog::OfScene() {
    const Ref<Environment> scene = SceneEnvironment();
    return scene ? LinearFog{scene->fogColor, scene->fogStart, scene->fogEnd} : LinearFog{};
}

LinearFog LinearFog::Lerp(const LinearFog& from, const LinearFog& to, float t) {
    return {Color::Lerp(from.color, to.color, t), Math::Lerp(from.start, to.start, t), Math::Lerp(from.end, to.end, t)};
}

void LinearFog::ApplyToScene() const {
    const Ref<Environment> scene = Environment::Current();
    if (!scene) return;
    scene->fogColor = color;
    scene->fogStart = start;
    scene->fogEnd = end;
}

void DayNight::SetVisible(Ref<SceneObject> object, bool visible) {
    if (object && object->ActiveSelf() != visible) object->SetActive(visible);
}

void DayNight::SetVisible(const List<Ref<SceneObject>>& objects, bool visible) {
    for (int index = 0; index < objects.Count(); ++index) SetVisible(objects[index], visible);
}

void DayNight::DisableKeywords() {
    Shader::Globals()->DisableKeyword(NIGHT_KEYWORD);
    Shader::Globals()->DisableKeyword(DAY_NIGHT_BLENDING);
}

void DayNight::OnCreated() {
    if (s_instance) return SceneObject::DestroyImmediate(Ref<Component>(this));
    s_instance = this;
    mDayFog = LinearFog::OfScene();
    DisableKeywords();
}

void DayNight::OnDestroyed() {
    RestoreDay();
    if (s_instance == this) s_instance = nullptr;
}

void DayNight::OnFrame() {
    if (nightLightmaps.IsEmpty()) return;
    const Shared<ShaderValues> globals = Shader::Globals();
    globals->SetVector("_DayNightParams", {blend, nightSSSIntensity, nightSpecularIntensity, kParametersValid});
    globals->SetVector("_DayNightParams2", {nightDynamicLitIntensity, 0, 0, 0});
    globals->SetColor("_DayNightRoleColor", nightRoleColor);

    const bool isDay = blend < DAY_THRESHOLD;
    const bool isNight = blend > NIGHT_THRESHOLD;
    DisableKeywords();
    if (!isDay) {
        BindNightTextures();
        globals->EnableKeyword(isNight ? NIGHT_KEYWORD : DAY_NIGHT_BLENDING);
    }
    // The sun stays hidden until the rain's sky has cleared, so that its light comes back as the overcast goes.
    const Ref<BoxRain> rain = BoxRain::Instance();
    const bool overcast = (rain && rain->IsActiveAndEnabled()) || Overcast() > 0;
    SetVisible(dayObjects, isDay);
    SetVisible(nightObjects, isNight);
    SetVisible(rootGo, isDay && !overcast);
    ShadowOcclusionDynamic::SetNightLightsVisible(!isDay);
    if (!isDay && !isNight) {
        QueltoWater::SetRefractionNeedUpdate();
        QueltoWater::SetReflectionNeedUpdate();
    }

    const LinearFog nightFog{nightFogColor, static_cast<float>(nightFogStart), static_cast<float>(nightFogEnd)};
    HoldFog(LinearFog::Lerp(mDayFog, nightFog, blend));
    if (const Ref<CurveFog> fog = EnabledCurveFog()) {
        fog->UpdateDayNightGNDC(nightCurveFogGradient, blend);
        fog->UpdateDayNightData(nightCurveFogRotation, nightCurveFogStart, nightCurveFogEnd, nightCurveMultiply);
    }
}

void DayNight::BindNightTextures() const {
    for (int index = 0; index < std::min(objMaterials.Count(), objLightmaps.Count()); ++index) {
        if (objMaterials[index] && objLightmaps[index])
            objMaterials[index]->SetTexture("_NightLightmap", objLightmaps[index]);
    }
    if (skyboxMtrl && nightCube) skyboxMtrl->SetTexture("_TexNight", nightCube);
}

void DayNight::RestoreDay() const {
    // A second one never captured the day, and must not disturb the first.
    if (s_instance.Get() != this) return;
    Shader::Globals()->SetVector("_DayNightParams", {0, 0, 0, 0});
    DisableKeywords();
    if (const Ref<CurveFog> fog = EnabledCurveFog()) fog->CloseDayNight();
    HoldFog(mDayFog);
}

void DayNightAlphaBlendCrossFade::OnCreated() {
    mr = GetComponent<MeshRenderer>();
    if (mr && mr->SharedMaterial()) mtrl = mr->OwnMaterial();
    if (!mtrl || !mtrl->HasProperty(kTint)) return SetEnabled(false);
    alpha = mtrl->GetColor(kTint).a;
}

void DayNightAlphaBlendCrossFade::OnFrame() {
    const Ref<DayNight> dayNight = DayNight::Instance();
    if (!dayNight || !dayNight->IsActiveAndEnabled() || !mr || !mtrl) return SetEnabled(false);
    const float factor = flip ? dayNight->blend : std::abs(1 - dayNight->blend);
    const bool shown = factor >= DayNight::DAY_THRESHOLD;
    mr->SetEnabled(shown);
    if (shown) mtrl->SetColor(kTint, mtrl->GetColor(kTint).WithAlpha(factor * alpha));
}

DayNightLight::Look DayNightLight::Look::Of(const Light& light) {
    return {light.color, light.intensity, light.shadowStrength, light.Transform()->Rotation()};
}

void DayNightLight::Look::ApplyTo(Light& light) const {
    light.color = color;
    light.intensity = intensity;
    light.shadowStrength = shadowStrength;
    light.Transform()->SetRotation(rotation);
}

DayNightLight::Look DayNightLight::Look::Lerp(const Look& from, const Look& to, float t) {
    return {Color::Lerp(from.color, to.color, t), Math::Lerp(from.intensity, to.intensity, t),
            Math::Lerp(from.shadowStrength, to.shadowStrength, t), Quaternion::Slerp(from.rotation, to.rotation, t)};
}

DayNightLight::Look DayNightLight::Through(const Look& day, const Look& dusk, const Look& night, float blend) {
    const bool evening = blend < 0.5f;
    const float t = evening ? Math::SmoothStep(0, 1, blend * 2) : Math::SmoothStep(0, 1, blend * 2 - 1);
    return evening ? Look::Lerp(day, dusk, t) : Look::Lerp(dusk, night, t);
}

void DayNightLight::OnCreated() {
    mLight = GetComponent<Light>();
    if (!mLight) return SetEnabled(false);
    mOwn = Look::Of(*mLight);
}

void DayNightLight::OnDisabled() {
    if (mLight) mOwn.ApplyTo(*mLight);
}

// The scene's root comes after the scene itself, so both are looked for until found.
Ref<Light> DayNightLight::DayLight() {
    const Ref<DayNight> dayNight = DayNight::Instance();
    if (mDay || !dayNight) return mDay;
    if (dayNight->rootGo) mDay = dayNight->rootGo->GetComponentInChildren<Light>(true);
    for (int index = 0; !mDay && index < dayNight->dayObjects.Count(); ++index) {
        if (dayNight->dayObjects[index]) mDay = dayNight->dayObjects[index]->GetComponentInChildren<Light>(true);
    }
    return mDay;
}

Ref<Light> DayNightLight::NightLight() {
    const Ref<DayNight> dayNight = DayNight::Instance();
    if (mNight || !dayNight) return mNight;
    for (int index = 0; !mNight && index < dayNight->nightObjects.Count(); ++index) {
        if (dayNight->nightObjects[index]) mNight = dayNight->nightObjects[index]->GetComponentInChildren<Light>(true);
    }
    return mNight;
}

void DayNightLight::OnLateFrame() {
    const Ref<DayNight> dayNight = DayNight::Instance();
    if (!mLight || !dayNight || !dayNight->IsActiveAndEnabled() || dayNight->nightLightmaps.IsEmpty()) return;
    const float blend = dayNight->blend;
    if (blend > DayNight::NIGHT_THRESHOLD) return mOwn.ApplyTo(*mLight);
    const Ref<Light> day = DayLight();
    // The day's light as the rain lets it through: the sun's, turning to the overcast's own as the rain's sky comes in.
    const Look daylight = day ? Look::Lerp(Look::Of(*day), mOwn, Overcast()) : mOwn;
    if (blend < DayNight::DAY_THRESHOLD) {
        // While the sun shows, it outshines this light; while it is hidden, this light stands in for it.
        return (day && !day->IsActiveAndEnabled() ? daylight : mOwn).ApplyTo(*mLight);
    }
    const Ref<Light> night = NightLight();
    Through(daylight, mOwn, night ? Look::Of(*night) : mOwn, blend).ApplyTo(*mLight);
}

void LinearFogController::Init() {
    if (!Instance()) SceneObject::Create("LinearFog")->AddComponent<LinearFogController>();
}

void LinearFogController::OnCreated() {
    mDayFog = LinearFog::OfScene();
    Blend({}, 0, 0, 0);
}

void LinearFogController::Blend(Color c, float fogStart, float fogEnd, float blend) {
    const LinearFog fog = LinearFog::Lerp(mDayFog, {c, fogStart, fogEnd}, blend);
    currentDayFogColor = fog.color;
    currentDayFogStart = fog.start;
    currentDayFogEnd = fog.end;
}

void LinearFogController::Hold(const LinearFog& fog) {
    currentDayFogColor = fog.color;
    currentDayFogStart = fog.start;
    currentDayFogEnd = fog.end;
    OnFrame();
}

void LinearFogController::OnFrame() {
    LinearFog{currentDayFogColor * fogColorAdditive, currentDayFogStart + fogStartAdditive,
              currentDayFogEnd + fogEndAdditive}
        .ApplyToScene();
}

}  // namespace kage
