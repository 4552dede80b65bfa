#include "camera/body_near_camera.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/dynamic_cast.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/particles/particle_renderer.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "unit/base/i_unit_object.h"

namespace kage {
namespace {

bool IsOpaque(const Renderer& renderer) {
    const List<Shared<Material>>& materials = renderer.SharedMaterials();
    if (materials.Count() == 0) return false;
    for (const Shared<Material>& material : materials) {
        if (!material || material->Queue() > RenderQueue::LastOpaque) return false;
    }
    return true;
}

// The body's shaders (the ninjas' and the scenery's, which the sheath wears) draw this share of its pixels.
constexpr std::string_view kFadeProperty = "_Fade";
// On while the share is below 1: the shaders test their pixels against the pattern only then.
constexpr std::string_view kFadeKeyword = "FADE";

// The skeletons of the model's skinned meshes, from which its other meshes may hang.
List<Ref<SceneTransform>> Skeletons(const List<Ref<Renderer>>& all) {
    List<Ref<SceneTransform>> skeletons;
    for (const Ref<Renderer> renderer : all) {
        if (const auto* skin = DynamicCast<SkinnedMeshRenderer>(renderer.Get()); skin && skin->rootBone) {
            skeletons.Add(skin->rootBone);
        }
    }
    return skeletons;
}

bool OnBody(const Renderer& renderer, const List<Ref<SceneTransform>>& skeletons) {
    if (DynamicCast<const SkinnedMeshRenderer>(&renderer)) return true;
    const auto onSkeleton = [&](const Ref<SceneTransform>& bone) { return renderer.Transform()->IsChildOf(bone); };
    return DynamicCast<const MeshRenderer>(&renderer) && std::ranges::any_of(skeletons, onSkeleton);
}

void SetFade(Renderer& renderer, float fade) {
    ShaderValues block = renderer.GetPropertyBlock();
    block.SetFloat(kFadeProperty, fade);
    fade < 1 ? block.EnableKeyword(kFadeKeyword) : block.DisableKeyword(kFadeKeyword);
    renderer.SetPropertyBlock(block);
}

}  // namespace

List<Ref<Renderer>> BodyParts(const SceneObject& model) {
    const List<Ref<Renderer>> all = model.GetComponentsInChildren<Renderer>(true);
    const List<Ref<SceneTransform>> skeletons = Skeletons(all);
    List<Ref<Renderer>> parts;
    for (const Ref<Renderer> renderer : all) {
        if (renderer && IsOpaque(*renderer) && OnBody(*renderer, skeletons)) parts.Add(renderer);
    }
    return parts;
}

List<Ref<Renderer>> BodyEffects(const SceneObject& model) {
    const List<Ref<Renderer>> all = model.GetComponentsInChildren<Renderer>(true);
    const List<Ref<SceneTransform>> skeletons = Skeletons(all);
    List<Ref<Renderer>> effects;
    for (const Ref<Renderer> renderer : all) {
        if (!renderer || IsOpaque(*renderer)) continue;
        const bool emitted =
            DynamicCast<ParticleRenderer>(renderer.Get()) || DynamicCast<RibbonRenderer>(renderer.Get());
        if (emitted || OnBody(*renderer, skeletons)) effects.Add(renderer);
    }
    return effects;
}

void ApplyBodyFade(const SceneObject& model, float fade) {
    for (const Ref<Renderer> renderer : BodyParts(model)) SetFade(*renderer, fade);
    for (const Ref<Renderer> renderer : BodyEffects(model)) SetFade(*renderer, fade);
}

void ApplyMarkFade(const SceneObject& mark, float fade) {
    for (const Ref<Renderer> renderer : mark.GetComponentsInChildren<Renderer>(true)) SetFade(*renderer, fade);
}

float EaseBodyFade(float fade, float goal, float seconds) {
    const float step = std::max(seconds, 0.0f) * (1 - kBodyFaded);
    return fade < goal ? std::min(goal, fade + kBodyFadeRate * step) : std::max(goal, fade - kBodyFadeOutRate * step);
}

void BodyNearCamera::Update(Ref<IUnitObject> unit, float distance, float seconds, bool frames) {
    if (mUnit != unit) {
        if (mUnit && mUnit->ModelObject && mFade < 1) ApplyBodyFade(*mUnit->ModelObject, 1);
        mUnit = unit;
        mFade = 1;
    }
    if (!mUnit) return;
    // A camera that stops following (a talk's focus, an animation) shows him whole at once, as it shows the trees.
    const float goal = frames ? 1 : BodyFadeAt(distance);
    const float fade = std::isinf(distance) ? 1 : EaseBodyFade(mFade, goal, seconds);
    // Again on every faded frame, for the new meshes of a change of clothes or weapon, and for a hit's flash that sets
    // the meshes' values afresh.
    if ((fade < 1 || fade != mFade) && mUnit->ModelObject) ApplyBodyFade(*mUnit->ModelObject, fade);
    mFade = fade;
}

}  // namespace kage
