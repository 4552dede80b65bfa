// A navigation mesh on flat ground, for tests of walks that need ground to walk on but no scene of their own.
#pragma once

#include "engine/core/scene_object.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/collider.h"

namespace kage {

// Spawns a navigation mesh `side` metres square at y = 0 about the origin, baked from a dormant floor (a box a metre
// deep, its top at y = 0) that takes no part in the scene.
inline Ref<NavMeshSurface> SpawnFlatNavMesh(float side) {
    const Ref<SceneObject> ground = SceneObject::CreateDormant("Ground");
    const Ref<BoxCollider> floor = SceneObject::Create("Floor", ground->Transform())->AddComponent<BoxCollider>();
    floor->SetCenter({0, -0.5f, 0});
    floor->SetSize({side, 1, side});
    const Ref<NavMeshSurface> surface = SceneObject::Create("NavMesh")->AddComponent<NavMeshSurface>();
    surface->data = NavMeshData::Load(NavMeshSurface::Bake({ground}));
    return surface;
}

}  // namespace kage
