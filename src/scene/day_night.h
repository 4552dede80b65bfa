// The components that turn one number, the blend from day to night, into what the player sees.
#pragma once

#include <string_view>

#include "base/curve.h"
#include "base/list.h"
#include "base/math.h"
#include "engine/core/manager.h"

namespace kage {

class Light;
class Material;
class MeshRenderer;
class Texture;

struct NO_SCRIPT LinearFog {
    static LinearFog OfScene();
    static LinearFog Lerp(const LinearFog& from, const LinearFog& to, float t);
    void ApplyToScene() const;

    Color color = Color::Black();
    float start = 0;
    float end = 0;
};

// Carries a scene's night. Without night light maps it does nothing, and a second one destroys itself.
class DayNight : public Component {
public:
    static constexpr std::string_view NIGHT_KEYWORD = "NIGHT_LIGHTMAP";
    static constexpr std::string_view DAY_NIGHT_BLENDING = "DAY_NIGHT_BLENDING";
    static constexpr float DAY_THRESHOLD = 0.001f;
    static constexpr float NIGHT_THRESHOLD = 0.989f;

    PROPERTY static Ref<DayNight> Instance() { return s_instance; }
    static void SetVisible(Ref<SceneObject> object, bool visible);
    static void SetVisible(const List<Ref<SceneObject>>& objects, bool visible);
    static void DisableKeywords();

    SAVED List<Shared<Texture>> nightLightmaps;
    SAVED Shared<Texture> nightCube;
    SAVED Color nightFogColor = Color::Black();
    SAVED int nightFogStart = 0;
    SAVED int nightFogEnd = 200;
    SAVED Gradient nightCurveFogGradient;
    SAVED int nightCurveFogStart = 0;
    SAVED int nightCurveFogEnd = 200;
    SAVED float nightCurveFogRotation = 0;
    SAVED float nightCurveMultiply = 1;
    SAVED Color nightRoleColor = Color::Gray();
    SAVED float nightSSSIntensity = 0.25f;
    SAVED float nightSpecularIntensity = 2;
    SAVED Color nightShadowOcclusionColor = Color::White();
    SAVED float nightDynamicLitIntensity = 2;
    SAVED List<Ref<SceneObject>> dayObjects;
    SAVED List<Ref<SceneObject>> nightObjects;
    // 0 is day and 1 is night.
    SAVED float blend = 0;
    // Each material takes the light map of the same index.
    SAVED List<Shared<Material>> objMaterials;
    SAVED List<Shared<Texture>> objLightmaps;
    SAVED Shared<Material> skyboxMtrl;
    // Shown only on a dry day, once the rain's sky has cleared.
    SAVED Ref<SceneObject> rootGo;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override { RestoreDay(); }
    void OnDestroyed() override;
    void BindNightTextures() const;
    void RestoreDay() const;

    static inline Ref<DayNight> s_instance;
    LinearFog mDayFog;
};

// Fades the mesh of its object in by day.
class DayNightAlphaBlendCrossFade : public Component {
public:
    // By night instead.
    SAVED bool flip = false;

private:
    void OnCreated() override;
    void OnFrame() override;

    Ref<MeshRenderer> mr;
    Shared<Material> mtrl;
    // As authored.
    float alpha = 1;
};

// Lights the scene while its DayNight shows neither the light of the day (under its root or among its day objects) nor
// that of the night (among its night objects). Over the blend it moves from the day's light, through its own look
// halfway, to the night's, so that the world neither brightens nor turns in one step when the sun goes or the moon
// comes. By full day and full night it keeps its own look, which both of them outshine. Rain hides the sun by day: this
// light then takes the sun's look and moves to its own as the rain's sky comes in, and back as it clears.
class DayNightLight : public Component {
public:
    struct NO_SCRIPT Look {
        static Look Of(const Light& light);
        static Look Lerp(const Look& from, const Look& to, float t);
        void ApplyTo(Light& light) const;

        Color color = Color::White();
        float intensity = 1;
        float shadowStrength = 1;
        Quaternion rotation;
    };
    // From `day` at 0 through `dusk` at 0.5 to `night` at 1, easing in and out of each.
    NO_SCRIPT static Look Through(const Look& day, const Look& dusk, const Look& night, float blend);

private:
    void OnCreated() override;
    void OnLateFrame() override;
    void OnDisabled() override;
    Ref<Light> DayLight();
    Ref<Light> NightLight();

    Ref<Light> mLight;
    Ref<Light> mDay;
    Ref<Light> mNight;
    // As authored.
    Look mOwn;
};

// Owns the scene's fog where it can rain, and adds the rain's share to it.
class LinearFogController : public Manager<LinearFogController> {
public:
    // Creates the instance if there is none.
    static void Init();
    // Moves the current fog from the day's towards the given one.
    void Blend(Color c, float fogStart, float fogEnd, float blend);
    void ResetZero() const { mDayFog.ApplyToScene(); }
    // Takes the given fog as the current one, which the rain's terms are then applied to.
    NO_SCRIPT void Hold(const LinearFog& fog);

    // Multiplied in, despite its name.
    static inline Color fogColorAdditive = Color::White();
    static inline float fogStartAdditive = 0;
    static inline float fogEndAdditive = 0;

    Color currentDayFogColor;
    float currentDayFogStart = 0;
    float currentDayFogEnd = 0;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override { ResetZero(); }

    LinearFog mDayFog;
};

}  // namespace kage
