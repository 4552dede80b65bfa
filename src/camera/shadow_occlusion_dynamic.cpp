/*
 * Gives a shadow caster's renderer its colour each frame through a property block, so the material
 * itself is not changed. Night lights fade from white to their own colour as DayNight's blend
 * rises. Every caster is in allObjs from creation to destruction, which lets SetNightLightsVisible
 * switch the night lights' objects together.
 */
#include "camera/shadow_occlusion_dynamic.h"

#include "engine/core/scene_object.h"
#include "engine/render/mesh_renderer.h"
#include "scene/day_night.h"
#include "scene/quality_culling.h"

namespace kage {

void ShadowOcclusionDynamic::SetNightLightsVisible(bool visible) {
    // Walks a copy, so the loop holds even if SetActive leads to a change of allObjs.
    for (const Ref<ShadowOcclusionDynamic> light : List(allObjs)) {
        if (!light || !light->nightLight || !light->go) continue;
        if (light->go->ActiveSelf() != visible) light->go->SetActive(visible);
    }
}

Color ShadowOcclusionDynamic::NightTint(Color color, float blend) {
    if (blend < DayNight::DAY_THRESHOLD) return {1, 1, 1, color.a};
    if (blend > DayNight::NIGHT_THRESHOLD) return color;
    // Between the thresholds, a channel of 0.4 at a blend of 0.5 becomes 1 - 0.6 * 0.5 = 0.7.
    const auto towards = [blend](float value) { return 1 + (value - 1) * blend; };
    return {towards(color.r), towards(color.g), towards(color.b), color.a};
}

void ShadowOcclusionDynamic::OnCreated() {
    mpb = MakeShared<ShaderValues>();
    mr = GetComponent<MeshRenderer>();
    go = Object();
    colorPropId = ShaderValues::IdOf("_Color");
    allObjs.Add(this);
}

void ShadowOcclusionDynamic::OnEnabled() {
    if (mr) mr->SetEnabled(true);
    // Sets the tint at once instead of waiting for the next frame.
    OnFrame();
}

void ShadowOcclusionDynamic::OnFrame() {
    if (!mr || !mpb || !QualityCulling::ShadowOcclusionLOD::IsDynamicCasterEnabled()) return;
    Color tint = color;
    if (const Ref<DayNight> dayNight = DayNight::Instance(); dayNight && nightLight) {
        tint = NightTint(color, dayNight->blend);
    }
    mpb->SetColor(colorPropId, {tint.r, tint.g, tint.b, color.a * transparent});
    mr->SetPropertyBlock(*mpb);
}

void ShadowOcclusionDynamic::OnDisabled() {
    if (mr) mr->SetEnabled(false);
}

void ShadowOcclusionDynamic::OnDestroyed() {
    mpb = nullptr;
    mr = nullptr;
    allObjs.Remove(this);
}

}  // namespace kage
