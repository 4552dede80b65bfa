/*
 * Carries the values of a quality level to cameras, shaders, shadows and single units. The static
 * switches write straight to the object they find and remember little: the tree level and the last
 * quality info, which other code can query. UnitObject works differently, collecting a unit's
 * renderers and materials once and then switching them by camera distance on a timer. The two
 * components at the end cull layers by distance and choose a mesh by distance.
 */
#include "scene/quality_culling.h"

#include "camera/camera_manager.h"
#include "camera/curve_fog.h"
#include "camera/shadow_occlusion.h"
#include "common/player_prefs_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "scene/quality_config.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {
namespace {

constexpr int kMostCullingDistances = 10;
constexpr double kOutlineCheckSeconds = 0.5;
constexpr float kOutlineDistance = 10;

// Sets the limit on a shader and its two simplified forms. "CelShading/CelShading_Tree" also
// reaches "Hidden/CelShading/CelShading_Tree_Simplified" and the same name with "_PC" added. Names
// that are not found are skipped.
void CullWithSimplifiedForms(std::string_view shader, int maxLOD) {
    QualityCulling::ShaderLOD::Culling(shader, maxLOD);
    QualityCulling::ShaderLOD::Culling(fmt::format("Hidden/{}_Simplified", shader), maxLOD);
    QualityCulling::ShaderLOD::Culling(fmt::format("Hidden/{}_Simplified_PC", shader), maxLOD);
}

}  // namespace

// The game counts as playing once the preferences exist. IsDynamicCasterEnabled relies on this
// test before it reads them.
bool QualityCulling::IsGamePlaying() { return PlayerPrefsManager::Instance() != nullptr; }

void QualityCulling::CullingDis::SetCullingDisParam(float cullingParam) {
    const Ref<CameraManager> cameras = CameraManager::Instance();
    if (!cameras || !cameras->mCurrentCamera) return;
    if (const auto distances = cameras->mCurrentCamera->GetComponent<CullingDistances>()) {
        distances->cullingParam = cullingParam;
        // The new factor has no effect until the distances are computed again.
        distances->Refresh();
    }
}

void QualityCulling::Fog::CullingCurveFog(bool curveFog) {
    if (CurveFog::instance) CurveFog::instance->SetEnabled(curveFog);
}

void QualityCulling::ShaderLOD::Culling(std::string_view shaderName, int maxLOD) {
    if (const Shared<Shader> shader = Shader::Find(shaderName)) shader->maximumLod = maxLOD;
}

void QualityCulling::ShaderLOD::Culling_RoleNpcShader(int maxLOD) {
    // The empty form stands for the plain shader, "CelShading/CelShading".
    for (const std::string_view form : {"", "_Cutout", "_NoInnerOutline", "_NoInnerOutline_Cutout"})
        Culling(fmt::format("CelShading/CelShading{}", form), maxLOD);
}

void QualityCulling::ShaderLOD::Culling_CelShadingBuilding(int maxLOD) {
    for (const std::string_view shader : {"CelShading/CelShading_Building", "CelShading/CelShading_Building_Reflection",
                                          "Terrain/FourTextures_Diffuse_Reflection", "Terrain/FourTextures_Diffuse"})
        CullWithSimplifiedForms(shader, maxLOD);
}

void QualityCulling::ShaderLOD::Culling_CelShadingTree(int qualityLevel, int maxLOD) {
    // Kept so that IsCelShadingTreeCulled can answer later; it is true only for level 0.
    celShadingTree_qualityLevel = qualityLevel;
    CullWithSimplifiedForms("CelShading/CelShading_Tree", maxLOD);
}

void QualityCulling::ShadowOcclusionLOD::Culliing(int, Shared<QualityInfo> info) {
    // Stored even when there is no shadow component, so that IsShadowOcclusionCulled follows the
    // level regardless. The info must not be null, since its fields are read just below.
    qualityInfo = info;
    if (const Ref<ShadowOcclusion> shadows = ShadowOcclusion::Instance()) {
        shadows->SetEnabled(info->mShadowOcclusion);
        shadows->SetSelfShadow(info->mSelfShadow);
    }
}

bool QualityCulling::ShadowOcclusionLOD::IsShadowOcclusionCulled() {
    // Before any level has been applied there is no info, and the answer is false.
    return qualityInfo && !qualityInfo->mShadowOcclusion;
}

bool QualityCulling::ShadowOcclusionLOD::IsDynamicCasterEnabled() {
    return IsGamePlaying() && PlayerPrefsManager::Instance()->GameOptions_Quality() == "High";
}

void QualityCulling::UnitObject::Update(Ref<IUnitObject> unitObject) {
    if (!unitObject || !unitObject->ModelObject || Time::RealNow() - timePoint <= kOutlineCheckSeconds) return;
    // Set before the work, so a pass that gives up early, for want of a player or a camera, also
    // waits half a second before the next try.
    timePoint = Time::RealNow();
    // The first pass only collects; outlines change from the next one on. If no material was
    // found, each later pass collects again, which is why renderers are added uniquely.
    if (mtrls.IsEmpty()) {
        if (!LocalPlayer()) return;
        for (const auto renderer : unitObject->ModelObject->GetComponentsInChildren<SkinnedMeshRenderer>())
            CollectData(renderer);
        for (const auto renderer : unitObject->ModelObject->GetComponentsInChildren<MeshRenderer>())
            CollectData(renderer);
        return;
    }

    // The transform is cached and looked up again only when it is missing.
    if (!mainCamTransform && Camera::Main()) mainCamTransform = Camera::Main()->Transform();
    if (!mainCamTransform) return;
    const Vector3 offset = unitObject->Transform()->Position() - mainCamTransform->Position();
    // Compares squares to spare a root. An offset of (6, 0, 8) gives 100, which is not below 100,
    // so a unit at exactly 10 counts as far.
    const bool isNear = offset.SqrMagnitude() < kOutlineDistance * kOutlineDistance;
    ShowOutlines(isNear);
    for (const Ref<Renderer> renderer : renderers) {
        if (const auto skinned = renderer.As<SkinnedMeshRenderer>())
            skinned->quality = isNear ? SkinQuality::Automatic : SkinQuality::OneBone;
    }
}

void QualityCulling::UnitObject::CollectData(Ref<Renderer> renderer) {
    renderers.AddUnique(renderer);
    for (const Shared<Material>& material : renderer->OwnMaterials()) {
        // Skipped before either list grows: the two lists run in parallel, and ShowOutlines uses
        // one index for both.
        if (!material) continue;
        mtrls.Add(material);
        neverOutline.Add(!material->IsPassEnabled(outline_lightMode));
    }
}

void QualityCulling::UnitObject::ShowOutlines(bool shown) const {
    for (int index = 0; index < mtrls.Count(); ++index) {
        // A material that came with the pass disabled must not gain an outline when the unit comes
        // near.
        if (!neverOutline[index]) mtrls[index]->SetPassEnabled(outline_lightMode, shown);
    }
}

void QualityCulling::UnitObject::Destroy() {
    // Must come before the lists are cleared, or the materials of a far unit would keep their
    // outlines off. With the lists empty, a later Update collects afresh.
    ShowOutlines(true);
    renderers.Clear();
    mtrls.Clear();
    neverOutline.Clear();
}

void CullingDistances::OnEnabled() {
    // Refresh overwrites the distances with scaled values, so the unscaled ones are kept aside. A
    // start of 100 gives 50 at factor 0.5 and then 80 at factor 0.8, not 40.
    startDistances = distances;
    startDistances.Resize(kMostCullingDistances);
    Refresh();
}

void CullingDistances::OnDisabled() {
    if (const Ref<Camera> camera = GetComponent<Camera>())
        camera->layerCullDistances = List<float>::Filled(Layers::kCount);
}

void CullingDistances::Refresh() {
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!camera || layers.IsEmpty() || distances.IsEmpty()) return;
    auto byLayer = List<float>::Filled(Layers::kCount);
    // The shortest list sets the limit, so a layer without a distance is left out. Before the
    // component has been enabled the start list is empty, and no layer gets a distance.
    const int count = std::min({enabledAmount, layers.Count(), distances.Count(), startDistances.Count()});
    for (int index = 0; index < count; ++index) {
        // Skips layer numbers outside the engine's range. If a layer is listed twice, the later
        // entry counts.
        if (byLayer.HasIndex(layers[index]))
            byLayer[layers[index]] = distances[index] = startDistances[index] * cullingParam;
    }
    camera->layerCullDistances = std::move(byLayer);
}

void LODDistSwitcher::ComputeLODLevel() {
    if (!smr || !smr->IsVisible()) return;
    int level = 0;
    if (lodEnabled) {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        const float distance = Vector3::Distance(camera->Transform()->Position(), Transform()->Position());
        // Runs through the whole list, so the last distance reached decides. With distances 10 and
        // 20, a model at 15 gets level 1, one at exactly 20 gets level 2, and one nearer than 10
        // gets level 0. Level 2 needs a third mesh; without it the current mesh stays.
        for (int index = 0; index < lodDist.Count(); ++index) {
            if (distance >= lodDist[index]) level = index + 1;
        }
    }
    if (lodMeshes.HasIndex(level)) smr->mesh = lodMeshes[level];
}

}  // namespace kage
