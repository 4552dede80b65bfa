// The rain around the local player: a box of falling drops that follows the player and bends into the wind while the
// player runs, splashes on the ground, a rain sky, puddles and wetter fog that blend in and out through two hidden
// companions, and drops on the lens while the camera looks up.
//
// A scene has one, reached through Instance: a second destroys itself when it is created, and only the registered one
// resets the rain's globals when it goes.
#pragma once

#include "base/list.h"
#include "base/math.h"
#include "base/shared.h"
#include "engine/core/component.h"

namespace kage {

class AudioSource;
class BoxRainDeamom;
class IUnitObject;
class ParticleRenderer;
class ParticleSystem;
class PuddleDeamon;
class ScreenRain;
class SpriteSheetAnimation;
class Texture;

class BoxRain : public Component {
public:
    static constexpr std::string_view fadeKeyword = "FADE_ENABLED";
    // How far up the camera must look, as its forward's y, for drops to gather on the lens.
    static constexpr float kLookUp = 0.35f;
    // The lens fills, or dries, at this many times a second.
    static constexpr float kLensRate = 3;
    // The splash's ground height is looked for from this far above it.
    static constexpr float kSplashProbeHeight = 200;

    PROPERTY static Ref<BoxRain> Instance() { return s_instance; }
    // Set once the blow-rain event has been raised in the present spell of lens rain.
    static inline bool IsCreatBlowRainPanel = false;

    // Enabled, and its object active. Setting it also switches the sound, and always deactivates the object, then
    // activates it again for true, so that the rain starts afresh.
    PROPERTY bool RainEnabled() const;
    void SetRainEnabled(bool enabled);
    // The blow-rain event waits for more than this many counted frames; camera films call it as they start.
    void SetPaizPanelLock(int frames);

    void Refresh();
    // Blends the running wind into the drops.
    void Refresh(Vector3 force, float gravity, float blend);
    void UpdateFadeDistance();
    void ScreenRainUpdate();
    void DestroyScreenRain();
    void DestroyAllRain();
    void OnEndAnimation(Ref<SpriteSheetAnimation> animation);

    // The fog settings, blended toward neutral by the night.
    PROPERTY Color rainCurveFogColor_dayNight() const;
    PROPERTY int rainCurveFogStart_dayNight() const;
    PROPERTY int rainCurveFogEnd_dayNight() const;
    PROPERTY float rainCurveFogRotation_dayNight() const;
    PROPERTY float rainCurveMultiply_dayNight() const;
    PROPERTY Color rainFogColor_dayNight() const;
    PROPERTY int rainFogStart_dayNight() const;
    PROPERTY int rainFogEnd_dayNight() const;

    SAVED float rateOverTime = 300;
    SAVED int maxParticles = 999;
    SAVED int lengthScale = 9;
    SAVED bool fadeEnabled = true;
    SAVED float fadeDistance = 0.2f;
    SAVED Vector3 boxScale{6, 6, 6};
    SAVED Vector3 forceOverLifetime{};
    SAVED float gravityModifier = 0;
    SAVED int splatRate = 2;
    SAVED Vector2 splatScale{1, 1};
    SAVED Vector2 splatAlpha{0.5f, 0.5f};
    SAVED Vector3 role_boxPosOffset{};
    SAVED Vector3 role_forceOverLifetime{10, 10, 10};
    SAVED float role_gravityModifier = 1;
    SAVED float role_speedOn = 0.5f;
    SAVED float role_speedOff = 0.1f;
    SAVED List<Ref<SceneObject>> rainObjects;
    SAVED List<Ref<SceneObject>> norainObjects;
    SAVED Shared<Texture> rainCube;
    SAVED Color rainCurveFogColor = Color::White();
    SAVED int rainCurveFogStart = -50;
    SAVED int rainCurveFogEnd = -50;
    SAVED float rainCurveFogRotation = 0;
    SAVED float rainCurveMultiply = 0;
    SAVED Color rainFogColor = Color::White();
    SAVED int rainFogStart = -50;
    SAVED int rainFogEnd = -50;

    Ref<ParticleSystem> particleSys;
    Ref<ParticleRenderer> particleRenderer;
    Ref<SpriteSheetAnimation> rainTemplate;
    List<Ref<SpriteSheetAnimation>> freeRainPool;
    List<Ref<SpriteSheetAnimation>> workingRainPool;
    Ref<IUnitObject> role;
    float roleSpeed = 0;
    int fadeDistancePropId = -1;
    Ref<PuddleDeamon> puddleDeamon;
    Ref<SceneObject> puddleDeamonGo;
    Ref<BoxRainDeamom> boxRainDeamon;
    Ref<SceneObject> boxRainDeamonGo;
    float screenRainFactor = 0;
    Ref<ScreenRain> screenRain;
    Ref<AudioSource> mAudio;
    int LockPaizPanelIndex = 0;
    int LockPaizPanelMax = 0;
    Ref<SceneTransform> mMainCameraTrans;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnFixedStep() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void ShowRainObjects(bool raining);
    void SpawnSplash();
    // From 0 for day to 1 for night, or 0 without an enabled day-night.
    static float NightBlend();

    static inline Ref<BoxRain> s_instance;
};

// A marker that scenes place; it does nothing.
class BoxRainHide : public Component {};

// Blends the rain's sky box and fog in and out.
class BoxRainDeamom : public Component {
public:
    static constexpr std::string_view skyboxBlendPropName = "_RainSkyboxBlend";
    static constexpr std::string_view skyboxCubePropName = "_RainCube";
    static constexpr std::string_view rainSkyboxKeyword = "RAIN_SKYBOX";
    // Of the blend, a second.
    static constexpr float kRate = 0.7f;

    void BlendIn() { flag = 1; }
    void BlendOut() { flag = -1; }
    static void EnableRainSkybox(Ref<BoxRain> rain);
    static void DisableRainSkybox();
    static void EnableRainFog(Ref<BoxRain> rain);
    static void DisableRainFog();
    // The rain's share of the fog at that blend.
    static void WriteRainFog(const BoxRain& rain, float blend);

    Ref<BoxRain> boxRain;
    float blend = 0;
    float flag = 0;
    int skyboxBlendPropId = -1;
    int skyboxCubePropId = -1;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;
};

// Blends the wet puddles of the ground shaders in and out.
class PuddleDeamon : public Component {
public:
    static constexpr std::string_view puddleKeyword = "PUDDLE_PROCEDURAL";
    static constexpr float kRate = 0.45f;

    void BlendIn() { flag = 1; }
    void BlendOut() { flag = -1; }
    static void EnablePuddle();
    static void DisablePuddle();
    static void SetBlendAs1();

    float blend = 0;
    int puddleBlendPropId = -1;
    float flag = 0;

private:
    void OnCreated() override;
    void OnFrame() override;
};

}  // namespace kage
