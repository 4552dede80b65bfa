/*
 * Runs the rain around the player: a particle box that follows the role, splashes on the ground
 * below it, and drops on the lens when the camera looks up. OnFrame moves the box, spawns splashes
 * and updates the lens, while OnFixedStep bends the falling rain against the role's movement.
 * Splashes circulate between a free and a working pool, returning when their animation ends. One
 * instance is registered at a time, and the teardown callbacks do nothing for any other.
 * OnDisabled drops the lens effect and both pools, which are filled again on demand once frames
 * resume.
 */
#include "camera/box_rain.h"

#include "camera/camera_manager.h"
#include "camera/screen_rain.h"
#include "common/client_event_manager.h"
#include "common/player_prefs_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "fx/authored_animations.h"
#include "scene/day_night.h"
#include "scene/quality_culling.h"
#include "ui/view/gui_manager.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// Panels over which the blow-rain event waits.
constexpr std::array kPanelsThatHoldTheRain{"StoryPlotPanel", "VideoPlayerPanel", "TalkDialogPanel"};
constexpr std::string_view kBlowRainPanel = "paizPanel";
constexpr float kSplashLift = 0.1f;
constexpr float kSmallestSplash = 0.1f;

// Keeps box sizes positive, since half of them serve as the bounds of random ranges.
Vector3 Abs(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

// Called every frame while it rains, so it touches only objects whose state differs from the
// wanted one.
void SetShown(const List<Ref<SceneObject>>& objects, bool shown) {
    for (const Ref<SceneObject> object : objects) {
        if (object && object->ActiveSelf() != shown) object->SetActive(shown);
    }
}

}  // namespace

// The share of night, 0 when there is no enabled DayNight. The getters below use it to take the
// fog colours toward white and the other values toward 0.
float BoxRain::NightBlend() {
    const Ref<DayNight> dayNight = DayNight::Instance();
    return dayNight && dayNight->Enabled() ? Math::Clamp01(dayNight->blend) : 0;
}

Color BoxRain::rainCurveFogColor_dayNight() const {
    return Color::LerpUnclamped(rainCurveFogColor, Color::White(), NightBlend());
}
// The result is cut to a whole number: a start of 45 at a night share of 0.25 gives 33.75, so 33.
int BoxRain::rainCurveFogStart_dayNight() const {
    return static_cast<int>(Math::LerpUnclamped(static_cast<float>(rainCurveFogStart), 0, NightBlend()));
}
int BoxRain::rainCurveFogEnd_dayNight() const {
    return static_cast<int>(Math::LerpUnclamped(static_cast<float>(rainCurveFogEnd), 0, NightBlend()));
}
float BoxRain::rainCurveFogRotation_dayNight() const {
    return Math::LerpUnclamped(rainCurveFogRotation, 0, NightBlend());
}
float BoxRain::rainCurveMultiply_dayNight() const { return Math::LerpUnclamped(rainCurveMultiply, 0, NightBlend()); }
Color BoxRain::rainFogColor_dayNight() const {
    return Color::LerpUnclamped(rainFogColor, Color::White(), NightBlend());
}
int BoxRain::rainFogStart_dayNight() const {
    return static_cast<int>(Math::LerpUnclamped(static_cast<float>(rainFogStart), 0, NightBlend()));
}
int BoxRain::rainFogEnd_dayNight() const {
    return static_cast<int>(Math::LerpUnclamped(static_cast<float>(rainFogEnd), 0, NightBlend()));
}

bool BoxRain::RainEnabled() const { return Enabled() && Object()->ActiveSelf() && Object()->ActiveInHierarchy(); }

// The object is switched off in either case and comes back on only when enabling, so enabling rain
// that already runs takes the object through a full off and on.
void BoxRain::SetRainEnabled(bool enabled) {
    SetEnabled(enabled);
    if (mAudio) mAudio->SetEnabled(enabled);
    Object()->SetActive(false);
    if (enabled) Object()->SetActive(true);
}

// Makes the blow-rain event wait: with 30, the first 30 eligible frames in ScreenRainUpdate pass
// without it and the 31st may send it. Each call starts the count again.
void BoxRain::SetPaizPanelLock(int frames) {
    LockPaizPanelMax = frames;
    LockPaizPanelIndex = 0;
}

void BoxRain::OnCreated() {
    // A duplicate leaves before it creates anything, and s_instance still names the first rain,
    // which is what OnDisabled and OnDestroyed check.
    if (s_instance) return SceneObject::DestroyImmediate(Ref<Component>(this));
    s_instance = this;
    fadeDistancePropId = ShaderValues::IdOf("_FadeDistance");
    mAudio = GetComponent<AudioSource>();
    particleSys = Object()->GetComponentInChildren<ParticleSystem>(true);
    if (particleSys) particleRenderer = particleSys->GetComponent<ParticleRenderer>();
    rainTemplate = Object()->GetComponentInChildren<SpriteSheetAnimation>(true);
    Refresh();

    puddleDeamonGo = SceneObject::Create("PuddleDeamon");
    puddleDeamon = puddleDeamonGo->AddComponent<PuddleDeamon>();
    boxRainDeamonGo = SceneObject::Create("BoxRainDeamom");
    const Ref<SceneObject> holder = boxRainDeamonGo;
    // Held inactive while the component is added, so that `boxRain` is set before the object
    // becomes active.
    holder->SetActive(false);
    boxRainDeamon = holder->AddComponent<BoxRainDeamom>();
    boxRainDeamon->boxRain = this;
    holder->SetActive(true);
}

void BoxRain::Refresh() {
    if (!particleSys) return;
    particleSys->emission.rateOverTime = {rateOverTime};
    particleSys->main.maxParticles = maxParticles;
    particleSys->main.gravityModifier = {gravityModifier};
    particleSys->shape.scale = Abs(boxScale);
    particleSys->overLifetime.force = forceOverLifetime;
    UpdateFadeDistance();
}

// Blends from the authored values, not from what the particle system holds now, so calling it
// every step doesn't accumulate. An authored gravity of 1 and a target of 3 at blend 0.5 give 2.
void BoxRain::Refresh(Vector3 force, float gravity, float blend) {
    if (!particleSys) return;
    particleSys->main.gravityModifier = {Math::Lerp(gravityModifier, gravity, blend)};
    particleSys->overLifetime.force = Vector3::Lerp(forceOverLifetime, force, blend);
}

// The distance fade gives way while the lens drops are on. The keyword and the distance go to the
// renderer's own material, not the shared one.
void BoxRain::UpdateFadeDistance() {
    if (!particleRenderer) return;
    particleRenderer->lengthScale = static_cast<float>(lengthScale);
    if (!particleRenderer->SharedMaterial()) return;
    const Shared<Material> material = particleRenderer->OwnMaterial();
    if (!fadeEnabled || (screenRain && screenRain->Enabled())) {
        material->DisableKeyword(fadeKeyword);
    } else {
        material->EnableKeyword(fadeKeyword);
        material->SetFloat(fadeDistancePropId, fadeDistance);
    }
}

void BoxRain::OnEnabled() {
    // OnDisabled switches the particle object off separately, so it has to be switched back on
    // here.
    if (particleSys && !particleSys->Object()->ActiveSelf()) particleSys->Object()->SetActive(true);
    if (puddleDeamon) puddleDeamon->BlendIn();
    if (boxRainDeamon) boxRainDeamon->flag = 1;
}

void BoxRain::ShowRainObjects(bool raining) {
    SetShown(rainObjects, raining);
    SetShown(norainObjects, !raining);
}

void BoxRain::OnFrame() {
    ShowRainObjects(true);
    if (!role) {
        if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance()) role = units->mRoleObject;
    }
    // Indoors the frame ends here: the box stays where it was, no splashes are added and the lens
    // state stands still.
    if (const Ref<RoleObject> player = role.As<RoleObject>(); player && player->InDoor()) return;
    if (role && role->Transform()) {
        Transform()->SetPosition(role->Transform()->Position() + role_boxPosOffset);
        Transform()->SetLocalRotation({});
        Transform()->SetLocalScale(Vector3::One());
    }
    // splatRate counts splashes per frame, not per second, so more frames a second mean more
    // splashes.
    for (int splash = 0; splash < splatRate; ++splash) SpawnSplash();
    // Goes before UpdateFadeDistance, which reads whether the lens effect is on; the other order
    // would act on the previous frame's state.
    ScreenRainUpdate();
    UpdateFadeDistance();
}

// Reuses the last free splash, or clones the template when none is free, so the pools grow only to
// the number of splashes alive at once. With neither at hand it does nothing.
void BoxRain::SpawnSplash() {
    Ref<SpriteSheetAnimation> splash;
    if (!freeRainPool.IsEmpty()) {
        splash = freeRainPool.Last();
        freeRainPool.RemoveAt(freeRainPool.Count() - 1);
    } else if (rainTemplate && rainTemplate->Object()) {
        const Ref<SceneObject> made = SceneObject::Instantiate(rainTemplate->Object());
        if (made) {
            splash = made->GetComponentInChildren<SpriteSheetAnimation>(true);
            made->SetActive(false);
        }
        if (splash) {
            // A splash comes back only when it ends, so one that loops would never come back.
            splash->loop = false;
            splash->onEnd = {this, &BoxRain::OnEndAnimation};
        }
    }
    if (!splash) return;
    if (!splash->Object()->ActiveSelf()) splash->Object()->SetActive(true);
    splash->rain = true;
    splash->rainOpacity = std::max(Random::Range(splatAlpha.x, splatAlpha.y), 0.0f);
    // Listed before the restart, so that from then on OnEndAnimation finds it in the working pool.
    workingRainPool.Add(splash);
    splash->Restart();

    const Ref<SceneTransform> place = splash->Transform();
    const Vector3 euler = place->LocalEulerAngles();
    place->SetLocalEulerAngles({euler.x, static_cast<float>(Random::Range(0, 360)), euler.z});
    // The box's z is its height here and its y its depth. A scale of {20, 16, 10} halves to {10,
    // 8, 5}, so a splash lands at local y -5, the bottom of the box, with x within 10 and z within
    // 8 of the centre.
    const Vector3 h = (particleSys ? particleSys->shape.scale : Abs(boxScale)) / 2;
    const Vector3 local{Random::Range(-h.x, h.x), -h.z, Random::Range(-h.y, h.y)};
    Vector3 world = Transform()->LocalToWorld().MultiplyPoint(local);
    const Ref<NavMeshDataManager> ground = NavMeshDataManager::Instance();
    // During play the splash is put on the ground under its point; otherwise it stays at the
    // bottom of the box.
    if (ground && QualityCulling::IsGamePlaying()) {
        world.y = ground->GetGroundHeight(world, kSplashProbeHeight) + kSplashLift;
    }
    place->SetPosition(world);
    const float size = std::max(kSmallestSplash, Random::Range(splatScale.x, splatScale.y));
    place->SetLocalScale({size, size, place->LocalScale().z});
}

// Moves a finished splash from the working pool to the free one, hidden, for SpawnSplash to take
// again.
void BoxRain::OnEndAnimation(Ref<SpriteSheetAnimation> animation) {
    if (!animation) return;
    animation->Object()->SetActive(false);
    workingRainPool.Remove(animation);
    freeRainPool.Add(animation);
}

void BoxRain::OnFixedStep() {
    if (!role) return;
    const float step = Time::FixedDelta();
    // Despite its name, a share from 0 for standing to 1 for moving. With role_speedOn 2 and a
    // step of 0.02 s it grows by 0.04 a step and is full after 25 steps, half a second.
    roleSpeed = Math::Clamp01(roleSpeed + (role->IsMoving() ? role_speedOn : -role_speedOff) * step);
    if (!role->Transform() || !particleSys) return;
    Vector3 forward = role->Transform()->Forward();
    // Flattened before normalizing, so the wind's strength doesn't depend on how far the role is
    // tilted.
    forward.y = 0;
    forward = forward.Normalized();
    // Points against the way the role faces, so the rain seems to meet him. Facing +z with a force
    // of 5 gives {0, 0, -5}, and at a share of 1 this replaces the authored force entirely, its
    // vertical part included.
    const Vector3 wind{-forward.x * role_forceOverLifetime.x, 0, -forward.z * role_forceOverLifetime.z};
    Refresh(wind, role_gravityModifier, roleSpeed);
}

void BoxRain::ScreenRainUpdate() {
    if (!mMainCameraTrans) {
        if (const Ref<Camera> main = Camera::Main()) mMainCameraTrans = main->Transform();
    }
    if (!mMainCameraTrans) return;
    const float up = mMainCameraTrans->Forward().y;
    // Climbs while the camera looks up beyond kLookUp and sinks otherwise, so the drops come and
    // go gradually and a brief glance up may never reach 1.
    screenRainFactor = Math::Clamp01(screenRainFactor + (up > kLookUp ? 1 : -1) * Time::Delta() * kLensRate);
    // Made on first use, and again after DestroyScreenRain has cleared the reference.
    if (!screenRain) screenRain = mMainCameraTrans->Object()->AddComponent<ScreenRain>();
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    const bool high = prefs && prefs->GameOptions_Quality() == "High";
    screenRain->SetEnabled(screenRainFactor > 0 && high);
    // Only a lens that has dried completely re-arms the event, so it is sent at most once per
    // wetting.
    if (screenRainFactor <= 0) IsCreatBlowRainPanel = false;

    const Ref<CameraManager> cameras = CameraManager::Instance();
    const bool inAct = cameras && cameras->InActAnimation;
    const Ref<GUIManager> panels = GUIManager::Instance();
    if (screenRain->Enabled() && prefs && prefs->SetCamRainState() == 1 && !IsCreatBlowRainPanel && !inAct) {
        const bool filmed = cameras && cameras->IsCameraAnimation();
        const bool held = panels && std::ranges::any_of(kPanelsThatHoldTheRain,
                                                        [&](std::string_view name) { return panels->HasView(name); });
        // Frames that leave here, or at the jump and hang check, don't count toward the lock,
        // because the counter rises only after both.
        if (filmed || held) return;
        if (role && (role->mMoveType == GameDefine::MoveType::JUMP || role->mMoveType == GameDefine::MoveType::HANG)) {
            return;
        }
        ++LockPaizPanelIndex;
        // Both must hold: the lens is fully wet and more eligible frames have passed than the lock
        // asks for.
        if (screenRainFactor >= 1 && LockPaizPanelIndex > LockPaizPanelMax) {
            IsCreatBlowRainPanel = true;
            if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
                events->DispatchEvent(ClientEventDefine::OnGoBlowRainState);
            }
        }
    }
    // A camera act, or a camera attached to a parent, closes the panel if it is open.
    if ((inAct || mMainCameraTrans->Parent()) && panels && panels->HasView(kBlowRainPanel)) {
        panels->DestroyView(kBlowRainPanel);
    }
    screenRain->blend = screenRainFactor;
}

void BoxRain::DestroyScreenRain() {
    SceneObject::Destroy(screenRain);
    screenRain = nullptr;
}

void BoxRain::DestroyAllRain() {
    for (List<Ref<SpriteSheetAnimation>>* pool : {&freeRainPool, &workingRainPool}) {
        // Walks a copy of the pool and clears each onEnd first, so a splash being destroyed can't
        // call OnEndAnimation and change the pools meanwhile.
        for (const Ref<SpriteSheetAnimation> splash : List(*pool)) {
            if (!splash) continue;
            splash->onEnd = nullptr;
            SceneObject::Destroy(splash->Object());
        }
        pool->Clear();
    }
}

void BoxRain::OnDisabled() {
    // A duplicate must not hide the rain objects or end effects that belong to the registered
    // rain.
    if (s_instance != this) return;
    if (puddleDeamon) puddleDeamon->BlendOut();
    if (boxRainDeamon) boxRainDeamon->flag = -1;
    DestroyScreenRain();
    DestroyAllRain();
    if (particleSys && particleSys->Object()->ActiveSelf()) particleSys->Object()->SetActive(false);
    ShowRainObjects(false);
}

void BoxRain::OnDestroyed() {
    // A duplicate that removed itself at creation leaves the registered rain's globals alone.
    if (s_instance != this) return;
    SceneObject::Destroy(puddleDeamonGo);
    SceneObject::Destroy(boxRainDeamonGo);
    PuddleDeamon::DisablePuddle();
    BoxRainDeamom::DisableRainSkybox();
    BoxRainDeamom::DisableRainFog();
    // Cleared last, which lets the next BoxRain register itself in OnCreated.
    s_instance = nullptr;
}

}  // namespace kage
