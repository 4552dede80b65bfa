/*
 * Holds three independent components that share no state. One shows or hides effect lists by the
 * stored effect quality, at the first frame and on each change of the option; one copies a
 * lightmap assignment to its renderer on creation; one writes a direction to a global shader value
 * every frame.
 */
#include "scene/scene_render_components.h"

#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/player_prefs_manager.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "scene/day_night.h"
#include "scene/quality_manager.h"

namespace kage {

void SceneEffect::OnFirstFrame() {
    ApplyQuality();
    ClientEventManager::Instance()->AddEventListener(ClientEventDefine::GameOption_QualityChange,
                                                     {this, &SceneEffect::ApplyQuality});
}

void SceneEffect::OnDestroyed() {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->RemoveEventListener(ClientEventDefine::GameOption_QualityChange, {this, &SceneEffect::ApplyQuality});
}

void SceneEffect::ApplyQuality(const Any&) {
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    const int level = prefs ? QualityManager::TransferStr2IntType(prefs->EffectQuality()) : -1;
    // Missing preferences and a name that is no level both give -1, and the effects then stay as
    // they are.
    if (level < 0) return;
    // The tests are cumulative: High shows both lists, Mid only the middle one, and a lower level
    // neither.
    DayNight::SetVisible(mHighEffect, level >= QualityConfig::High);
    DayNight::SetVisible(mMiddleEffect, level >= QualityConfig::Mid);
}

void LightmapRestorer::OnCreated() {
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    // An index of -1 without a source renderer means there is nothing to restore, so the renderer
    // keeps its own values.
    if (!renderer || (lightmapIndex == -1 && !srcMR)) return;
    renderer->lightmapIndex = srcMR ? srcMR->lightmapIndex : lightmapIndex;
    // Scale and offset locate the mesh within one particular lightmap, so they must come from the
    // same source as the index.
    renderer->lightmapScaleOffset = srcMR ? srcMR->lightmapScaleOffset : lightmapScaleOffset;
}

void BuildingReflectionLight::OnCreated() { lightDirPropID = ShaderValues::IdOf("_BuildingReflectionLightDir"); }

void BuildingReflectionLight::OnFrame() {
    const Vector3 forward = Transform()->Forward();
    // The forward vector is negated: a light facing (0, -1, 0) publishes (0, 1, 0, 0). The value
    // is global, so with several such components the last to run in a frame wins.
    Shader::Globals()->SetVector(lightDirPropID, {-forward.x, -forward.y, -forward.z, 0});
}

}  // namespace kage
