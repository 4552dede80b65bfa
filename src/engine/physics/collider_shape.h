// A collider as plain geometry in the world.
#pragma once

#include <array>

#include "base/annotations.h"
#include "base/list.h"
#include "base/math.h"
#include "base/shared.h"

namespace kage {

class Mesh;

struct NO_SCRIPT ColliderShape {
    // A sphere is a capsule with no straight part.
    enum class Kind { Box, Capsule, Mesh };
    using Triangle = std::array<Vector3, 3>;

    // Whether the two differ only in where they are.
    bool HasFormOf(const ColliderShape& other) const;
    Bounds WorldBounds() const;
    // About the centre and unturned, clockwise from outside. A capsule gives those of its box.
    List<Triangle> Triangles() const;

    Kind kind = Kind::Box;
    Vector3 center;
    Quaternion rotation;
    // Half the size of a box or a capsule; the scale of a mesh.
    Vector3 extents;
    Shared<Mesh> mesh;
};

}  // namespace kage
