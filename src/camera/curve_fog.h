// A fog of height and distance, worked out in the scene shaders from a sampled height curve and a gradient of ground
// colours that this component publishes, behind the global keyword "CURVE_FOG". The rain adds to it, the night
// blends it toward night values, and the quality settings switch it on and off.
//
// GL ES 3.0 has no compute buffers, so the samples travel as uniform arrays of vec4: the height samples four to an
// entry, and one colour an entry (docs/rendering.md says why).
#pragma once

#include "base/curve.h"
#include "base/list.h"
#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

class Shader;

class CurveFog : public Component {
public:
    struct GndColor {
        float r = 0;
        float g = 0;
        float b = 0;
    };

    static constexpr std::string_view CURVE_FOG_KEYWORD = "CURVE_FOG";
    static constexpr std::string_view kProbeShader = "Hidden/CelShading/CelShading_ComputeShaderChecker";
    // The entries that the shaders declare: 256 height samples and 64 colours. Resolutions beyond them are cut.
    static constexpr int kHeightEntries = 64, kColourEntries = 64;
    static constexpr int kMostHeightSamples = kHeightEntries * 4 - 1, kMostColourSamples = kColourEntries - 1;

    void UpdateDayNightGNDC(const Gradient& night, float blend);
    void UpdateDayNightData(float rotation, int start, int end, float multiply);
    // Forgets the night and uploads the day's ground colours again.
    void CloseDayNight();
    bool IsSupported();
    bool IsCurveEnabled() const { return hCurve.keys.Count() >= 2; }
    PROPERTY Ref<SceneTransform> dirLight();
    PROPERTY float currentGradientRotation() const;
    PROPERTY int currentFogStart() const;
    PROPERTY int currentFogEnd() const;
    PROPERTY float currentCurveMultiply() const;
    void UpdateBuffers();
    void ReleaseAll();
    void DestroyHCB() { hCB.Clear(), mHasHCB = false; }
    void DestroyGndcCB() { gndcCB.Clear(), mHasGndcCB = false; }
    // n samples, evenly from the first key to the last, of 1 − the clamped value, then the last once more; packed
    // four to an entry. A resolution under 2 counts as 2.
    static void SampleAndFillCurve(const AnimationCurve& curve, List<Vector4>& buffer, int resolution);
    // All but the last entry evenly over the gradient's keys, and the last a copy of the one before; unchanged with
    // fewer than two keys, and at least two entries are filled.
    static void FillGndcData(const Gradient& gradient, List<GndColor>& data);

    static inline Ref<CurveFog> instance;
    // What the rain adds to the fog; only the registered rain's companion writes them.
    static inline float gradientRotationAdditive = 0;
    static inline int fogStartAdditive = 0;
    static inline int fogEndAdditive = 0;
    static inline float hCurveMultiplyAdditive = 0;
    static inline Color fogColorAdditive = Color::White();

    SAVED AnimationCurve hCurve;
    SAVED int hResolution = 150;
    SAVED int gndcResolution = 50;
    SAVED Gradient gradient;
    // In whole turns.
    SAVED float gradientRotation = 0;
    SAVED int fogStart = 0;
    SAVED int fogEnd = 400;
    SAVED float hCurveMultiply = 1;

    // The uploaded samples: as the shaders read them.
    List<Vector4> hCB;
    List<Vector4> gndcCB;
    List<GndColor> _gndcCBdata;
    List<GndColor> _nightGndcCBdata;
    List<GndColor> _blendGndcCBData;
    int hCurveUniform = -1;
    int hResolutionUniform = -1;
    int gndcUniform = -1;
    int gndcResolutionUniform = -1;
    int gndcLightDirUniform = -1;
    int fogParamsUniform = -1;
    int fogColorAdditiveUniform = -1;
    // Negative for none.
    float nightCurveMultiply = -1;
    int nightFogStart = -1;
    int nightFogEnd = -1;
    float nightGradientRotation = -1;
    float dayNightBlendCache = -1;
    Shared<Shader> _computeShaderChecker;
    Ref<SceneTransform> _dirLight;
    // How many colour uploads there have been; for tests.
    int gndcUploads = 0;

private:
    void OnCreated() override;
    void OnEnabled() override { UpdateBuffers(); }
    void OnFrame() override;
    void OnDisabled() override { ReleaseAll(); }
    void OnDestroyed() override;
    void Upload(const List<GndColor>& data);
    int HeightSamples() const;
    int ColourSamples() const;

    bool mHasHCB = false;
    bool mHasGndcCB = false;
    bool mProbed = false;
};

}  // namespace kage
