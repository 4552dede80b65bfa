/*
 * Gives a placed shape's world box and its triangles, from which the collision world builds
 * meshes, and tells a mere move from a change of form.
 */
#include "engine/physics/collider_shape.h"

#include "engine/render/mesh.h"

namespace kage {

bool ColliderShape::HasFormOf(const ColliderShape& other) const {
    return kind == other.kind && extents == other.extents && mesh == other.mesh;
}

Bounds ColliderShape::WorldBounds() const {
    if (kind == Kind::Capsule) {
        // Half the straight part, turned into the world; the round ends add the radius on every
        // side.
        const Vector3 axis = rotation * Vector3{0, extents.y - extents.x, 0};
        return {center, Vector3::Max(axis, -axis) + Vector3::One() * extents.x};
    }
    const Bounds box = kind == Kind::Box ? Bounds{{}, Vector3::One()} : mesh ? mesh->bounds : Bounds{};
    return Matrix4x4::TRS(center, rotation, extents).MultiplyBounds(box);
}

List<ColliderShape::Triangle> ColliderShape::Triangles() const {
    const Shared<Mesh> source = kind == Kind::Mesh ? mesh : Mesh::Cube();
    if (!source) return {};
    const Vector3 scale = kind == Kind::Mesh ? extents : extents * 2;
    // An odd number of negative scales turns each triangle inside out, so two corners are swapped
    // to keep it clockwise from outside.
    const bool mirrored = scale.x * scale.y * scale.z < 0;

    List<Triangle> triangles;
    for (const SubMesh& part : source->subMeshes) {
        for (int first = 0; first + 2 < part.indices.Count(); first += 3) {
            const auto corner = [&](int i) { return Vector3::Scale(source->vertices[part.indices[first + i]], scale); };
            triangles.Add({corner(0), corner(mirrored ? 2 : 1), corner(mirrored ? 1 : 2)});
        }
    }
    return triangles;
}

}  // namespace kage
