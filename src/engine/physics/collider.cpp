/*
 * Works out where each collider stands in the world, and keeps its ColliderBody alive while it is
 * enabled. A move or a changed setting only marks the body stale; the next query calls Shape
 * again, which applies the transform's position, rotation and scale to the local values.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/core/scene_transform.h"
#include "engine/physics/internal/collision_world.h"

namespace kage {
namespace {

using Kind = ColliderShape::Kind;

Vector3 Abs(Vector3 vector) { return Vector3::Max(vector, -vector); }

ColliderShape Place(const SceneTransform& transform, Kind kind, Vector3 center, Vector3 extents) {
    return {kind, transform.TransformPoint(center), transform.Rotation(), extents};
}

}  // namespace

Collider::Collider() = default;

Collider::~Collider() = default;

Bounds Collider::WorldBounds() const { return Shape().WorldBounds(); }

void Collider::OnEnabled() {
    mBody = std::make_unique<ColliderBody>(*this);
    Transform()->Moved.Add({this, &Collider::MarkStale});
    MarkStale();
}

void Collider::OnDisabled() {
    Transform()->Moved.Remove({this, &Collider::MarkStale});
    mBody.reset();
}

void Collider::MarkStale() {
    // There is no body while it is disabled. OnEnabled marks the new one, so settings changed
    // meanwhile still count.
    if (mBody) CollisionWorld::Get().MarkStale(*mBody);
}

ColliderShape BoxCollider::Shape() const {
    return Place(*Transform(), Kind::Box, mCenter, Abs(Vector3::Scale(mSize, Transform()->WorldScale())) / 2);
}

ColliderShape SphereCollider::Shape() const {
    const Vector3 radii = Abs(Transform()->WorldScale() * mRadius);
    return Place(*Transform(), Kind::Capsule, mCenter, Vector3::One() * std::max({radii.x, radii.y, radii.z}));
}

ColliderShape Capsule::Shape() const {
    const Vector3 size = Abs(Vector3::Scale({mRadius, mHeight / 2, mRadius}, Transform()->WorldScale()));
    const float radius = std::max(size.x, size.z);
    // Half the height is never below the radius, so the straight part can't turn negative: radius
    // 0.5 and height 0.6 give a sphere of 0.5.
    return Place(*Transform(), Kind::Capsule, mCenter, {radius, std::max(size.y, radius), radius});
}

ColliderShape MeshCollider::Shape() const {
    // The scale keeps its sign, by which Triangles finds a mirrored mesh.
    ColliderShape shape = Place(*Transform(), Kind::Mesh, {}, Transform()->WorldScale());
    shape.mesh = mMesh;
    return shape;
}

}  // namespace kage
