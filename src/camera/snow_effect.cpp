/*
 * Passes `blend` to the shaders each frame as a global value and keyword, shows or hides the
 * particles to match, and keeps itself at the player's position. The keyword is shared by the
 * whole scene, so one instance owns it. A second one destroys itself in OnCreated, and the checks
 * on s_instance stop its teardown from switching off the first one's snow.
 */
#include "camera/snow_effect.h"

#include "engine/core/scene_object.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "unit/base/i_unit_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

bool SnowEffect::SnowEnabled() const { return Enabled() && Object()->ActiveSelf() && Object()->ActiveInHierarchy(); }

void SnowEffect::OnCreated() {
    if (s_instance) return SceneObject::DestroyImmediate(Ref<Component>(this));
    s_instance = this;
    snowBlendPropId = ShaderValues::IdOf("_SnowBlend");
    blendPropId = ShaderValues::IdOf("_Blend");
    UpdateParticlesVisible();
}

void SnowEffect::OnFrame() {
    const Shared<ShaderValues> globals = Shader::Globals();
    if (blend < THRESHOLD) {
        globals->DisableKeyword(SNOW_ON_KEYWORD);
    } else {
        globals->SetFloat(snowBlendPropId, blend);
        globals->EnableKeyword(SNOW_ON_KEYWORD);
    }
    UpdateParticlesVisible();
    UpdatePosition();
}

void SnowEffect::UpdateParticlesVisible() {
    const bool hidden = !(SnowEnabled() && blend > THRESHOLD) || !particleSnow;
    for (const Ref<ParticleSystem> system : particles) {
        if (!system) continue;
        const Ref<ParticleRenderer> renderer = system->GetComponent<ParticleRenderer>();
        // The blend is written even while the particles are hidden, so they show the right amount
        // once they appear.
        if (renderer && renderer->SharedMaterial()) renderer->OwnMaterial()->SetFloat(blendPropId, blend);
        const Ref<SceneObject> holder = system->Object();
        // Set just on a change, to avoid switching the object every frame.
        if (holder->ActiveSelf() == hidden) holder->SetActive(!hidden);
    }
}

void SnowEffect::UpdatePosition() {
    // Looked up each frame until the player exists, then kept.
    if (!role) {
        if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance()) role = units->mRoleObject;
    }
    if (!role || !role->Transform()) return;
    Transform()->SetPosition(role->Transform()->Position() + offset);
    Transform()->SetLocalRotation({});
    Transform()->SetLocalScale(Vector3::One());
}

void SnowEffect::OnDisabled() {
    if (s_instance != this) return;
    Shader::Globals()->DisableKeyword(SNOW_ON_KEYWORD);
    // OnFrame no longer runs once disabled, so the particles are hidden here, where SnowEnabled is
    // false.
    UpdateParticlesVisible();
}

void SnowEffect::OnDestroyed() {
    if (s_instance != this) return;
    Shader::Globals()->DisableKeyword(SNOW_ON_KEYWORD);
    s_instance = nullptr;
}

}  // namespace kage
