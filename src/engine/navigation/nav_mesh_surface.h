// Puts a navigation mesh into the scene, and marks the ground that it is baked from.
#pragma once

#include "base/shared.h"
#include "engine/core/component.h"
#include "engine/navigation/nav_mesh_data.h"

namespace kage {

// NavMesh answers from the surfaces that are enabled. The mesh lies where it was baked, wherever the object is.
class NavMeshSurface final : public Component {
public:
    // Bakes the solid colliders of these trees, which may be dormant, into the contents of a ".navmesh" file. Those
    // that move (rigid bodies, character controllers) and those on inactive objects are left out.
    NO_SCRIPT static Bytes Bake(const List<Ref<SceneObject>>& roots, const NavBakeSettings& settings = {});

    SAVED Shared<NavMeshData> data;
    SAVED NavBakeSettings settings;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

// Gives the colliders of its object, and of those below it, an area other than Walkable.
class NavAreaMarker final : public Component {
public:
    SAVED NavArea area = NavArea::NotWalkable;
    // Leaves them out of the bake, as for a barrier that comes and goes.
    SAVED bool ignore = false;
};

}  // namespace kage
