/*
 * Projects the element's four corners through the interface camera into viewport space and back
 * out through the scene camera just past its near plane, then rebuilds a quad from them.
 * OnLateFrame does this every frame once a material, a parent and both cameras are there, and
 * makes the quad the first time it gets that far. Enabling and disabling show and hide the quad,
 * and destruction takes it along.
 */
#include "camera/early_z.h"

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace kage {
namespace {

constexpr std::string_view kUiCameraTag = "UICamera";
// Just past the near plane, so that the quad is not clipped away.
constexpr float kNearOffset = 0.01f;

}  // namespace

// Without an interface camera object the corners cannot be projected, so the component switches
// itself off.
void EarlyZ::OnCreated() {
    uiCameraGo = SceneObject::FindWithTag(kUiCameraTag);
    if (!uiCameraGo) return SetEnabled(false);
    uiCamera = uiCameraGo->GetComponent<Camera>();
}

void EarlyZ::OnEnabled() {
    if (coverGo) coverGo->SetActive(true);
}

void EarlyZ::OnDisabled() {
    if (coverGo) coverGo->SetActive(false);
}

void EarlyZ::OnDestroyed() {
    SceneObject::Destroy(coverGo);
    DestroyMesh();
}

void EarlyZ::DestroyMesh() { coverMesh = nullptr; }

// Runs whenever coverGo is empty, so a quad that has gone is made anew with its own mesh.
void EarlyZ::BuildCover() {
    DestroyMesh();
    coverGo = SceneObject::Create("EarlyZ");
    coverMesh = MakeShared<Mesh>();
    coverMesh->name = "EarlyZ";
    const Ref<MeshRenderer> renderer = coverGo->AddComponent<MeshRenderer>();
    renderer->mesh = coverMesh;
    renderer->SetSharedMaterial(mtrl);
    renderer->castShadows = false;
    renderer->receiveShadows = false;
    coverVertices = {p0, p1, p2, p3};
}

void EarlyZ::OnLateFrame() {
    if (!mtrl || !uiCameraGo || !Transform()->Parent() || !uiCamera) return;
    if (!mainCamera) mainCamera = Camera::Main();
    if (!mainCamera) return;
    if (!coverGo) BuildCover();
    const Ref<SceneTransform> eye = mainCamera->Transform();
    coverGo->Transform()->SetParent(eye, true);

    const Matrix4x4& toWorld = Transform()->LocalToWorld();
    const std::array corners{p0, p1, p2, p3};
    // With a near plane at 0.3 the quad lies at depth 0.31.
    const float depth = mainCamera->nearClipPlane + kNearOffset;
    Vector3 centre{};
    for (size_t i = 0; i < corners.size(); ++i) {
        // Viewport coordinates carry over between the cameras: a corner a quarter of the way
        // across the interface view lands a quarter of the way across the scene view.
        const Vector3 onScreen = uiCamera->WorldToViewportPoint(toWorld.MultiplyPoint(corners[i]));
        coverVertices[i] = mainCamera->ViewportToWorldPoint({onScreen.x, onScreen.y, depth});
        centre += coverVertices[i] * 0.25f;
    }
    // The renderer draws the mesh through the quad's own transform, which sits at the centre with no turn.
    const Ref<SceneTransform> cover = coverGo->Transform();
    cover->SetPosition(centre);
    cover->SetRotation(Quaternion{});
    coverMesh->Clear();
    // Vertices are stored relative to the centre, because the transform adds the centre back when
    // the mesh is drawn.
    for (const Vector3& corner : coverVertices) coverMesh->vertices.Add(corner - centre);
    for (uint32_t index : coverIndices) coverMesh->subMeshes[0].indices.Add(index);
    coverMesh->Apply();
    Transform()->SetLocalRotation(Quaternion{});
}

}  // namespace kage
