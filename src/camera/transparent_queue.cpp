/*
 * Moves the object's own material `depth` places along the draw queue, once at creation, and does
 * nothing without a renderer or material.
 */
#include "camera/transparent_queue.h"

#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace kage {

void TransparentQueue::OnCreated() {
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    if (!renderer || !renderer->SharedMaterial()) return;
    const Shared<Material> own = renderer->OwnMaterial();
    own->SetQueue(own->Queue() + depth);
}

}  // namespace kage
