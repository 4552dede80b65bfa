/*
 * Gathers world-space triangles from the colliders of object trees and hands them to
 * NavMeshData::Bake. Baking needs no enabled surface. At run time a surface only adds itself to
 * NavMesh when enabled and removes itself when disabled.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/core/scene_object.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/rigidbody.h"

namespace kage {
namespace {

void CollectGround(const SceneObject& object, NavArea area, List<NavTriangle>& ground) {
    // Returns before the children are reached, so a moving body takes its whole subtree out of the
    // bake.
    if (!object.ActiveSelf() || object.GetComponent<Rigidbody>() || object.GetComponent<CharacterController>()) return;
    if (const Ref<NavAreaMarker> marker = object.GetComponent<NavAreaMarker>()) {
        if (marker->ignore) return;
        // Changes only this call's copy, which the children inherit: the nearest marker above a
        // collider decides, and siblings are unaffected.
        area = marker->area;
    }
    for (const Ref<Collider> collider : object.GetComponents<Collider>()) {
        if (!collider->Enabled() || collider->isTrigger) continue;
        const ColliderShape shape = collider->Shape();
        for (ColliderShape::Triangle corners : shape.Triangles()) {
            for (Vector3& corner : corners) corner = shape.center + shape.rotation * corner;
            ground.Add({corners, area});
        }
    }
    for (const Ref<SceneTransform> child : object.Transform()->Children())
        CollectGround(*child->Object(), area, ground);
}

}  // namespace

Bytes NavMeshSurface::Bake(const List<Ref<SceneObject>>& roots, const NavBakeSettings& settings) {
    List<NavTriangle> ground;
    for (const Ref<SceneObject> root : roots) CollectGround(*root, NavArea::Walkable, ground);
    return NavMeshData::Bake(ground, settings);
}

void NavMeshSurface::OnEnabled() { NavMesh::Add(*this); }

void NavMeshSurface::OnDisabled() { NavMesh::Remove(*this); }

}  // namespace kage
