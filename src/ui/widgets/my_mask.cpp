/*
 * Writes the mask's world rectangle into the materials of the renderers below it. This happens
 * once, on the first frame, so rectangle and renderers must be in place by then.
 */
#include "ui/widgets/my_mask.h"

#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace kage {

List<Shared<Material>> MyMask::GetMaterial(const List<Ref<Renderer>>& renderers) const {
    List<Shared<Material>> materials;
    for (const Ref<Renderer> renderer : renderers) materials.AddRange(renderer->OwnMaterials());
    // The caller dereferences each material without a test, so empty entries have to go.
    materials.RemoveIf([](const Shared<Material>& material) { return !material; });
    return materials;
}

void MyMask::OnFirstFrame() {
    const std::array<Vector3, 4> corners = Rectangle()->WorldCorners();
    for (const Shared<Material>& material : GetMaterial(Object()->GetComponentsInChildren<Renderer>())) {
        material->SetFloat("_MinX", corners[0].x);
        material->SetFloat("_MinY", corners[0].y);
        material->SetFloat("_MaxX", corners[2].x);
        material->SetFloat("_MaxY", corners[2].y);
    }
}

}  // namespace kage
