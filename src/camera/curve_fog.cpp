/*
 * Bakes a height curve and a colour gradient into vector arrays and sends them to the shader
 * globals each frame with the fog distances and the light's direction. UpdateBuffers has to fill
 * the arrays first, since the day-night blend and OnFrame both depend on them. UpdateDayNightData
 * supplies the night numbers, and UpdateDayNightGNDC stores the blend that colours and numbers
 * share. A night number below zero means that the day value stands alone.
 */
#include "camera/curve_fog.h"

#include "camera/screen_effect_shader.h"
#include "engine/core/scene_object.h"
#include "engine/render/light.h"
#include "engine/render/shader.h"

namespace kage {
namespace {

constexpr float kDay = 0.001f, kNight = 0.989f;
constexpr float kLeastMultiplier = 0.1f;

// From `day` to `night` by `blend`, or `day` without a night value.
float Toward(float day, float night, float additive, float blend) {
    // The additive shifts both ends, so it holds at any blend: day 10, night 30, additive 5 and
    // blend 0.5 give 25.
    const float from = day + additive;
    return night < 0 ? from : Math::Lerp(from, night + additive, blend);
}

Vector4 Pack(const CurveFog::GndColor& colour) { return {colour.r, colour.g, colour.b, 1}; }

}  // namespace

void CurveFog::SampleAndFillCurve(const AnimationCurve& curve, List<Vector4>& buffer, int resolution) {
    // At least two samples, or the division by n - 1 below would be by zero.
    const int n = std::max(resolution, 2);
    const float t0 = curve.keys.IsEmpty() ? 0 : curve.keys[0].time;
    const float t1 = curve.keys.IsEmpty() ? 0 : curve.keys.Last().time;
    List<float> samples;
    for (int i = 0; i < n; ++i) {
        const float t = t0 + (t1 - t0) * static_cast<float>(i) / static_cast<float>(n - 1);
        // The buffer holds the complement: a curve value of 1 is stored as 0, and values outside
        // 0..1 are clamped first.
        samples.Add(1 - Math::Clamp01(curve.Evaluate(t)));
    }
    samples.Add(samples.Last());
    buffer.Clear();
    // Four samples go into each vector, and the last sample pads the rest. With n = 5 there are
    // six samples and two vectors, the second holding samples 4 and 5 and then the last one twice.
    for (int i = 0; i < samples.Count(); i += 4) {
        const auto at = [&](int k) { return i + k < samples.Count() ? samples[i + k] : samples.Last(); };
        buffer.Add({at(0), at(1), at(2), at(3)});
    }
}

void CurveFog::FillGndcData(const Gradient& gradient, List<GndColor>& data) {
    // Too few keys leave the data as it was, so freshly added entries keep their default colour.
    if (gradient.keys.Count() < 2) return;
    while (data.Count() < 2) data.Add({});
    const int length = data.Count();
    const float t0 = gradient.keys[0].time, t1 = gradient.keys.Last().time;
    // The last entry is left out and then copies its neighbour. Five entries are sampled at 0,
    // 1/3, 2/3 and 1 of the key range, and the fifth repeats the fourth.
    for (int i = 0; i <= length - 2; ++i) {
        const float t = t0 + (t1 - t0) * static_cast<float>(i) / static_cast<float>(std::max(length - 2, 1));
        const Color colour = gradient.Evaluate(t);
        data[i] = {colour.r, colour.g, colour.b};
    }
    data[length - 1] = data[length - 2];
}

// Filling and sending both take the count from here, so the array and the resolution given to the
// shader agree.
int CurveFog::HeightSamples() const { return Math::Clamp(hResolution, 2, kMostHeightSamples); }
int CurveFog::ColourSamples() const { return Math::Clamp(gndcResolution, 2, kMostColourSamples); }

void CurveFog::OnCreated() {
    if (instance) return SceneObject::DestroyImmediate(Ref<Component>(this));
    instance = this;
    hCurveUniform = ShaderValues::IdOf("_CurveFogH");
    hResolutionUniform = ShaderValues::IdOf("_CurveFogHResolution");
    gndcUniform = ShaderValues::IdOf("_GndC");
    gndcResolutionUniform = ShaderValues::IdOf("_GndCResolution");
    gndcLightDirUniform = ShaderValues::IdOf("_GndCLightDir");
    fogParamsUniform = ShaderValues::IdOf("_CurveFogParams");
    fogColorAdditiveUniform = ShaderValues::IdOf("_CurveFogColorAdditive");
}

void CurveFog::OnDestroyed() {
    // A duplicate that removed itself at creation leaves the registered fog and its keyword alone.
    if (instance != this) return;
    ReleaseAll();
    instance = nullptr;
}

bool CurveFog::IsSupported() {
    // A failed probe is remembered too, so a missing shader is not searched for each frame.
    if (!mProbed) {
        mProbed = true;
        _computeShaderChecker = ScreenEffectShader::Find(kProbeShader);
    }
    return static_cast<bool>(_computeShaderChecker);
}

Ref<SceneTransform> CurveFog::dirLight() {
    // The light found is kept until it is destroyed, even if it is later disabled or stops casting
    // shadows.
    if (_dirLight) return _dirLight;
    for (const Ref<Light> light : SceneObject::FindComponents<Light>()) {
        if (light->Object()->Layer() == 0 && light->IsActiveAndEnabled() && light->castShadows) {
            return _dirLight = light->Transform();
        }
    }
    return nullptr;
}

float CurveFog::currentGradientRotation() const {
    return Toward(gradientRotation, nightGradientRotation, gradientRotationAdditive, dayNightBlendCache);
}
int CurveFog::currentFogStart() const {
    return static_cast<int>(Toward(static_cast<float>(fogStart), static_cast<float>(nightFogStart),
                                   static_cast<float>(fogStartAdditive), dayNightBlendCache));
}
int CurveFog::currentFogEnd() const {
    return static_cast<int>(Toward(static_cast<float>(fogEnd), static_cast<float>(nightFogEnd),
                                   static_cast<float>(fogEndAdditive), dayNightBlendCache));
}
float CurveFog::currentCurveMultiply() const {
    return std::max(Toward(hCurveMultiply, nightCurveMultiply, hCurveMultiplyAdditive, dayNightBlendCache),
                    kLeastMultiplier);
}

void CurveFog::Upload(const List<GndColor>& data) {
    if (!mHasGndcCB) return;
    gndcCB.Clear();
    for (const GndColor& colour : data) gndcCB.Add(Pack(colour));
    ++gndcUploads;
}

void CurveFog::UpdateBuffers() {
    // Off before the arrays go, so an early return below leaves the fog off; OnFrame turns it on
    // again once both are filled.
    Shader::Globals()->DisableKeyword(CURVE_FOG_KEYWORD);
    DestroyHCB();
    DestroyGndcCB();
    if (!IsSupported() || !IsCurveEnabled()) return;
    SampleAndFillCurve(hCurve, hCB, HeightSamples());
    mHasHCB = true;
    mHasGndcCB = true;
    _gndcCBdata = List<GndColor>();
    // One entry more than ColourSamples, as room for the repeated last colour.
    for (int i = 0; i <= ColourSamples(); ++i) _gndcCBdata.Add({});
    FillGndcData(gradient, _gndcCBdata);
    Upload(_gndcCBdata);
}

void CurveFog::ReleaseAll() {
    DestroyHCB();
    Shader::Globals()->DisableKeyword(CURVE_FOG_KEYWORD);
    DestroyGndcCB();
    _gndcCBdata.Clear();
    _nightGndcCBdata.Clear();
    _blendGndcCBData.Clear();
    nightCurveMultiply = -1;
    nightFogStart = -1;
    nightFogEnd = -1;
    nightGradientRotation = -1;
    dayNightBlendCache = -1;
}

void CurveFog::UpdateDayNightGNDC(const Gradient& night, float blend) {
    // A scene that authored no night gradient keeps its day colours, and its day distances with them.
    if (!mHasGndcCB || night.keys.IsEmpty()) return;
    const float cache = dayNightBlendCache;
    // About a millionth of the larger value. The tiny floor matters at zero: without it 0 < 0
    // would fail, and a repeated blend of 0 would upload each time.
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(blend), std::abs(cache)), 8 * std::numeric_limits<float>::denorm_min());
    if (std::abs(blend - cache) < tolerance) return;
    // The distances, rotation and multiplier read this cache, so it is stored before the branches
    // that return early.
    dayNightBlendCache = blend;
    if (blend < kDay) return Upload(_gndcCBdata);
    // The blend loop indexes both arrays together, so the night one must match the day one in
    // length.
    if (_nightGndcCBdata.Count() != _gndcCBdata.Count()) {
        _nightGndcCBdata.Clear();
        for (int i = 0; i < _gndcCBdata.Count(); ++i) _nightGndcCBdata.Add({});
    }
    FillGndcData(night, _nightGndcCBdata);
    if (blend > kNight) return Upload(_nightGndcCBdata);
    _blendGndcCBData.Clear();
    for (int i = 0; i < _nightGndcCBdata.Count(); ++i) {
        const GndColor& day = _gndcCBdata[i];
        const GndColor& dark = _nightGndcCBdata[i];
        _blendGndcCBData.Add(
            {Math::Lerp(day.r, dark.r, blend), Math::Lerp(day.g, dark.g, blend), Math::Lerp(day.b, dark.b, blend)});
    }
    Upload(_blendGndcCBData);
}

void CurveFog::UpdateDayNightData(float rotation, int start, int end, float multiply) {
    nightGradientRotation = rotation;
    nightCurveMultiply = multiply;
    // Both lines use the arguments as given, so a crossed pair is spread both ways: start 50 and
    // end 40 become 39 and 51.
    nightFogStart = std::min(start, end - 1);
    nightFogEnd = std::max(end, start + 1);
}

void CurveFog::CloseDayNight() {
    nightCurveMultiply = -1;
    nightFogStart = -1;
    nightFogEnd = -1;
    nightGradientRotation = -1;
    dayNightBlendCache = -1;
    // With the cache at -1 a blend of 0 counts as a change and uploads the day colours. The
    // gradient passed only has to have keys; it is not sampled at this blend.
    UpdateDayNightGNDC(gradient, 0);
}

void CurveFog::OnFrame() {
    const Shared<ShaderValues> globals = Shader::Globals();
    // dirLight may search the scene, so it is asked only when everything else holds.
    const Ref<SceneTransform> light = mHasHCB && mHasGndcCB && IsSupported() && IsCurveEnabled() ? dirLight() : nullptr;
    if (!light) return globals->DisableKeyword(CURVE_FOG_KEYWORD);
    globals->EnableKeyword(CURVE_FOG_KEYWORD);
    globals->SetFloat(hResolutionUniform, static_cast<float>(HeightSamples() - 1));
    globals->SetVectorArray(hCurveUniform, hCB);
    const int e0 = currentFogEnd(), s0 = currentFogStart();
    // Keeps the span at 1 or more, so the divisions below are defined even when the blended
    // distances cross.
    const int e = std::max(e0, s0 + 1);
    const int s = std::min(s0, e - 1);
    const float span = static_cast<float>(e - s);
    // Distance times x plus y falls from 1 at the start to 0 at the end. For 20 and 100 the pair
    // is -0.0125 and 1.25.
    globals->SetVector(fogParamsUniform, {-1 / span, static_cast<float>(e) / span, currentCurveMultiply(), 0});
    globals->SetFloat(gndcResolutionUniform, static_cast<float>(ColourSamples() - 1));
    globals->SetVectorArray(gndcUniform, gndcCB);
    // The rotation is a fraction of a full turn about the vertical, so 0.25 turns the direction by
    // 90 degrees.
    const Vector3 turned = Quaternion::Euler(0, currentGradientRotation() * 360, 0) * light->Forward();
    globals->SetVector(gndcLightDirUniform, {-turned.x, -turned.y, -turned.z, 0});
    globals->SetColor(fogColorAdditiveUniform, fogColorAdditive);
}

}  // namespace kage
