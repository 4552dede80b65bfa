// Which unit materials receive the maps, and the combined occlusion mesh.
#include <map>

#include "camera/shadow_occlusion.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "scene/quality_culling.h"
#include "unit/base/i_unit_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

// The unit that the manager holds as mRoleObject gets the clear keyword and becomes the target
// that the cameras follow. Other units get the blurry one and leave the target alone. Nothing
// changes while the effect is culled.
void ShadowOcclusion::SetShadowOcclusionMaterial(Ref<IUnitObject> unitObject) {
    if (QualityCulling::ShadowOcclusionLOD::IsShadowOcclusionCulled()) return;
    if (!unitObject || !unitObject->ModelObject) return;
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    const bool clearly = units && units->mRoleObject && units->mRoleObject == unitObject;
    if (clearly) followingTarget = unitObject->ModelObject->Transform();
    SetMaterialData(unitObject->ModelObject, true, clearly);
}

// An object passed directly counts as blurry and never becomes the followed target.
void ShadowOcclusion::SetShadowOcclusionMaterial(Ref<SceneObject> go) { SetMaterialData(go, true, false); }

// Does not ask whether the effect is culled, so keywords can be taken off after culling has begun.
void ShadowOcclusion::UndoShadowOcclusionMaterial(Ref<IUnitObject> unitObject) {
    if (unitObject && unitObject->ModelObject) SetMaterialData(unitObject->ModelObject, false, false);
}

// Switches the keywords on every material below `go`. For the followed player it also rebuilds
// playerMtrls and playerRenders, which the self-shadow drawing works from.
void ShadowOcclusion::SetMaterialData(Ref<SceneObject> go, bool useShadowOcclusion, bool isClearlyOrBlurry) {
    if (!go) return;
    const List<Ref<Renderer>> renderers = go->GetComponentsInChildren<Renderer>();
    if (renderers.IsEmpty()) return;
    // Cleared after the check for renderers, so an object that has none leaves the former lists in
    // place.
    if (useShadowOcclusion && isClearlyOrBlurry) playerMtrls.Clear();
    for (const Ref<Renderer> renderer : renderers) {
        const List<Shared<Material>> own = renderer->OwnMaterials();
        for (const Shared<Material>& material : own) {
            if (!material) continue;
            if (!useShadowOcclusion) {
                material->DisableKeyword(KEYWORD_CLEARLY);
                material->DisableKeyword(KEYWORD_BLURRY);
                material->DisableKeyword(KEYWORD_SELF_SHADOW);
            } else if (occlusionEnabled) {
                material->EnableKeyword(isClearlyOrBlurry ? KEYWORD_CLEARLY : KEYWORD_BLURRY);
            }
        }
        // Filled even when occlusion is off, because self-shadow needs the list on its own.
        if (useShadowOcclusion && isClearlyOrBlurry) playerMtrls.AddRange(own);
    }
    if (useShadowOcclusion && isClearlyOrBlurry) playerRenders = renderers;
}

void ShadowOcclusion::SetAllUnitObjectsMaterials() {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (isSelfShadowObject || !units) return;
    for (const Ref<IUnitObject> unit : units->UnitObjects().Values()) SetShadowOcclusionMaterial(unit);
}

void ShadowOcclusion::UndoAllUnitObjectsMaterials() {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (isSelfShadowObject || !units) return;
    for (const Ref<IUnitObject> unit : units->UnitObjects().Values()) UndoShadowOcclusionMaterial(unit);
}

// Joins the meshes below the dummy root into one, once. Without a root the mesh stays empty but
// set, so the search is not repeated.
void ShadowOcclusion::SetupShadowOcclusionCombinedMesh() {
    if (shadowOcclusionCombinedMesh) return;
    shadowOcclusionCombinedMesh = MakeShared<Mesh>();
    shadowOcclusionCombinedMesh->name = "ShadowOcclusionCombinedMesh";
    // One sub-mesh takes every triangle; a new mesh has none.
    shadowOcclusionCombinedMesh->Clear(1);
    const Ref<ShadowOcclusionDummyRoot> root = SceneObject::FindComponent<ShadowOcclusionDummyRoot>();
    if (!root) return;
    std::map<const Mesh*, MeshData> read;
    Mesh& combined = *shadowOcclusionCombinedMesh;
    for (const Ref<MeshRenderer> filter : root->Object()->GetComponentsInChildren<MeshRenderer>()) {
        const Shared<Mesh>& mesh = filter->mesh;
        if (!mesh) continue;
        // A mesh used by several renderers is copied out once and then placed again with each
        // one's matrix.
        auto [entry, fresh] = read.try_emplace(mesh.Get());
        MeshData& data = entry->second;
        if (fresh) {
            data.vertices = mesh->vertices;
            for (const SubMesh& part : mesh->subMeshes) data.triangles.AddRange(part.indices);
        }
        // Indices count from the start of their own mesh, so they move up by the vertices already
        // present: after 24 vertices, index 3 becomes 27.
        const uint32_t first = static_cast<uint32_t>(combined.vertices.Count());
        const Matrix4x4& toWorld = filter->Transform()->LocalToWorld();
        // Vertices are stored in world space, so the combined mesh does not follow parts that move
        // later.
        for (const Vector3& vertex : data.vertices) combined.vertices.Add(toWorld.MultiplyPoint(vertex));
        for (const uint32_t index : data.triangles) combined.subMeshes[0].indices.Add(first + index);
    }
    combined.Apply();
}

}  // namespace kage
