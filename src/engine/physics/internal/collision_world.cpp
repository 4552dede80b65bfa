/*
 * Answers ray, sweep and overlap queries about the enabled colliders through Bullet worlds called
 * shelves, split by layer and by whether the body is a character. Colliders only queue their
 * bodies as stale; a query first runs Refresh, which rebuilds or moves the queued ones, and then
 * visits the shelves that its filter lets in. Bullet hands its finds to a callback, which turns
 * them into the engine's types.
 */
#include "engine/physics/internal/collision_world.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <utility>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "base/dynamic_cast.h"
#include "engine/core/internal/world.h"
#include "engine/physics/character_controller.h"

namespace kage {
namespace {

// Caps a ray of infinite length, which would otherwise give Bullet an end point that is not
// finite.
constexpr float kLongestRay = 100'000;
// A ray through the edge of two triangles hits both, this near to each other.
constexpr float kSameSurface = 1e-4f;
// The least cosine between a sweep and a surface that counts as running into it.
constexpr double kLeastApproach = 1e-3;

btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }

Vector3 FromBullet(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}

btTransform At(const btVector3& position, Quaternion q = {}) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), position);
}

ColliderBody& BodyOf(const btCollisionObject* object) { return *static_cast<ColliderBody*>(object->getUserPointer()); }

// Leaves a mesh without triangles with no shape.
void BuildShape(ColliderBody& body) {
    const Vector3 extents = body.form.extents;
    // The mesh shape refers to the triangles without owning them, so it must go first.
    body.shape.reset();
    body.triangles.reset();
    switch (body.form.kind) {
        case ColliderShape::Kind::Box:
            body.shape = std::make_unique<btBoxShape>(ToBullet(extents));
            // A margin would round the edges.
            return body.shape->setMargin(0);
        case ColliderShape::Kind::Capsule:
            // Bullet wants the length between the cap centres, not the whole height: extents of
            // 0.5 and 1 give a radius of 0.5 and a straight part of 1.
            body.shape = std::make_unique<btCapsuleShape>(extents.x, (extents.y - extents.x) * 2);
            return;
        case ColliderShape::Kind::Mesh:
            body.triangles = std::make_unique<btTriangleMesh>();
            for (const auto& [a, b, c] : body.form.Triangles()) {
                body.triangles->addTriangle(ToBullet(a), ToBullet(b), ToBullet(c));
            }
            if (body.triangles->getNumTriangles() == 0) return;
            body.shape = std::make_unique<btBvhTriangleMeshShape>(body.triangles.get(), false);
    }
}

template <class Callback>
struct Filtered : Callback {
    explicit Filtered(BodyFilter bodies) : filter(bodies) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter(proxy); }

    BodyFilter filter;
};

// Gathers all hits rather than the nearest: m_closestHitFraction stays at 1, so no hit shortens
// the ray for the shapes after it. They come in no useful order, and CastRay sorts them.
struct RayQuery : Filtered<btCollisionWorld::RayResultCallback> {
    RayQuery(BodyFilter bodies, btVector3 start, btVector3 span, std::vector<RayHit>& found)
        : Filtered(bodies), from(start), along(span), hits(found) {
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
        const btCollisionObject* object = result.m_collisionObject;
        const btVector3 normal =
            normalInWorld ? result.m_hitNormalLocal : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        const btVector3 travel = along * result.m_hitFraction;
        hits.push_back({&BodyOf(object).collider, FromBullet(from + travel), FromBullet(normal).Normalized(),
                        static_cast<float>(travel.length())});
        return m_closestHitFraction;
    }

    btVector3 from;
    btVector3 along;
    std::vector<RayHit>& hits;
};

// Where a ray first enters a box, as a fraction of its length, and the face's normal in the world; nothing for a ray
// that starts inside, as for any other convex shape, or on the surface, as for a triangle.
std::optional<std::pair<btScalar, btVector3>> EnterBox(const btBoxShape& box, const btTransform& place,
                                                       const btVector3& from, const btVector3& to) {
    // In the box's own space, each axis limits the ray to the stretch between two faces; the ray
    // is inside from the latest entry to the earliest exit. With half sizes of 1, a ray along x
    // from -3 to 1 has near (-1 + 3) / 4 = 0.5 and far (1 + 3) / 4 = 1, so it enters halfway,
    // through the face whose normal is -x.
    const btTransform toBox = place.inverse();
    const btVector3 start = toBox * from;
    const btVector3 along = toBox.getBasis() * (to - from);
    const btVector3 half = box.getHalfExtentsWithMargin();
    btScalar enter = 0;
    btScalar leave = 1;
    int face = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces would mean dividing by zero. It misses if it runs outside
        // them; otherwise the axis sets no limit.
        if (along[axis] == 0) {
            if (start[axis] < -half[axis] || start[axis] > half[axis]) return std::nullopt;
            continue;
        }
        btScalar near = (-half[axis] - start[axis]) / along[axis];
        btScalar far = (half[axis] - start[axis]) / along[axis];
        if (near > far) std::swap(near, far);
        if (near >= enter) {
            enter = near;
            face = axis;
        }
        leave = std::min(leave, far);
        if (enter > leave) return std::nullopt;
    }
    // From a start inside, no near reaches 0 and so no face is set; from a start on a face, enter
    // is 0.
    if (face < 0 || !(enter > 0)) return std::nullopt;
    btVector3 normal(0, 0, 0);
    normal[face] = along[face] > 0 ? -1 : 1;
    return std::pair(enter, place.getBasis() * normal);
}

// Walks the broadphase along a ray as the world's own ray test does, but meets boxes, the commonest ground, by their
// faces rather than by the general convex cast.
struct RayWalk : btBroadphaseRayCallback {
    RayWalk(const btVector3& start, const btVector3& end, btCollisionWorld::RayResultCallback& query)
        : from(start), to(end), results(query) {
        fromPlace.setIdentity();
        fromPlace.setOrigin(from);
        toPlace.setIdentity();
        toPlace.setOrigin(to);
        const btVector3 direction = (to - from).normalized();
        for (int axis = 0; axis < 3; ++axis) {
            m_rayDirectionInverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0;
        }
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (results.m_closestHitFraction == 0) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!results.needsCollision(object->getBroadphaseHandle())) return true;
        const btCollisionShape* shape = object->getCollisionShape();
        if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) {
            btCollisionWorld::rayTestSingle(fromPlace, toPlace, object, shape, object->getWorldTransform(), results);
            return true;
        }
        const auto entry = EnterBox(*static_cast<const btBoxShape*>(shape), object->getWorldTransform(), from, to);
        if (entry && entry->first < results.m_closestHitFraction) {
            // EnterBox leaves the direction at full length, so its result is already a fraction of
            // the whole ray.
            btCollisionWorld::LocalRayResult hit(object, nullptr, entry->second, entry->first);
            results.addSingleResult(hit, true);
        }
        return true;
    }

    btVector3 from;
    btVector3 to;
    btTransform fromPlace;
    btTransform toPlace;
    btCollisionWorld::RayResultCallback& results;
};

// Keeps only the nearest hit. One query serves all the shelves in turn, so a hit in a later shelf
// counts only if it is nearer than the best so far.
struct SweepQuery : Filtered<btCollisionWorld::ConvexResultCallback> {
    SweepQuery(BodyFilter bodies, Vector3 heading, float length)
        : Filtered(bodies), direction(ToBullet(heading)), distance(length) {}

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorld) override {
        const btCollisionObject* object = result.m_hitCollisionObject;
        const btVector3 normal =
            normalInWorld ? result.m_hitNormalLocal : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Surfaces that the capsule slides along or leaves are passed over: moving along z beside
        // a wall whose normal is x gives a dot of 0, which isn't below -0.001. Counting them would
        // hold a character fast at a wall it touches.
        if (normal.dot(direction) < -kLeastApproach && result.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = result.m_hitFraction;
            // Despite its name, the point is in world space.
            hit = {&BodyOf(object).collider, FromBullet(result.m_hitPointLocal), FromBullet(normal),
                   static_cast<float>(result.m_hitFraction * distance)};
        }
        return m_closestHitFraction;
    }

    btVector3 direction;
    float distance;
    std::optional<RayHit> hit;
};

// Keeps one overlap for each collider, its deepest point. Bullet's distance is negative inside, so
// depth is its opposite: a gap of 0.01 within a reach of 0.02 is reported as a depth of -0.01.
struct OverlapQuery : Filtered<btCollisionWorld::ContactResultCallback> {
    OverlapQuery(BodyFilter bodies, const btCollisionObject& object, float reach, std::vector<Overlap>& found)
        : Filtered(bodies), self(object), overlaps(found) {
        m_closestDistanceThreshold = reach;
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (point.getDistance() > m_closestDistanceThreshold) return 0;
        // The queried object may be on either side, and Bullet's normal points from B to A. It is
        // turned round when that object is B, so that it leads away from the other collider.
        const bool selfIsA = a->getCollisionObject() == &self;
        const Overlap overlap{{&BodyOf((selfIsA ? b : a)->getCollisionObject()).collider,
                               FromBullet(selfIsA ? point.getPositionWorldOnB() : point.getPositionWorldOnA()),
                               FromBullet(selfIsA ? point.m_normalWorldOnB : -point.m_normalWorldOnB)},
                              static_cast<float>(-point.getDistance())};
        // The points of one collider come together.
        if (overlaps.empty() || overlaps.back().contact.collider != overlap.contact.collider) {
            overlaps.push_back(overlap);
        } else if (overlap.depth > overlaps.back().depth) {
            overlaps.back() = overlap;
        }
        return 0;
    }

    const btCollisionObject& self;
    std::vector<Overlap>& overlaps;
};

}  // namespace

// Made in OnEnabled, when the collider is complete, so the cast sees its real class. The object
// keeps a bare pointer to this body, by which BodyOf finds it, so the body must stay at one
// address.
ColliderBody::ColliderBody(Collider& owner)
    : collider(owner), isCharacter(DynamicCast<CharacterController>(&owner) != nullptr) {
    object.setUserPointer(this);
}

ColliderBody::~ColliderBody() { CollisionWorld::Get().Remove(*this); }

bool BodyFilter::operator()(const btBroadphaseProxy* proxy) const {
    return mCall(mFunction, BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
}

// The layer decides the shelf, so an object's colliders are filed anew when its layer changes.
// MarkStale passes over the disabled ones.
CollisionWorld::CollisionWorld() {
    World::Get().layerChanged = [](SceneObject& object) {
        for (int i = 0; i < object.ComponentCount(); ++i) {
            if (const Ref<Collider> collider = object.ComponentAt(i).As<Collider>()) collider->MarkStale();
        }
    };
}

CollisionWorld& CollisionWorld::Get() {
    static CollisionWorld world;
    return world;
}

void CollisionWorld::MarkStale(ColliderBody& body) {
    // A body is queued once, however often it changes before the next query.
    if (!std::exchange(body.stale, true)) mStale.push_back(&body);
}

void CollisionWorld::Remove(ColliderBody& body) {
    if (body.stale) std::erase(mStale, &body);
    Unlist(body);
}

void CollisionWorld::Unlist(ColliderBody& body) {
    if (body.shelf < 0) return;
    btCollisionWorld& world = mShelves[body.shelf]->world;
    world.removeCollisionObject(&body.object);
    if (world.getNumCollisionObjects() == 0) mFilled &= ~(uint64_t{1} << body.shelf);
    body.shelf = -1;
}

// A shelf's number is twice its layer, plus 1 for characters: shelf 7 holds the characters of
// layer 3, and needs bit 3 of filter.layers as well as filter.characters. This only skips whole
// shelves; the callbacks still put each body to the filter.
template <class Visit>
void CollisionWorld::ForShelves(const BodyFilter& filter, Visit visit) {
    for (uint64_t left = mFilled; left != 0; left &= left - 1) {
        const int shelf = std::countr_zero(left);
        const bool characters = shelf % 2 != 0;
        if ((filter.layers >> shelf / 2 & 1) != 0 && (filter.characters || !characters)) visit(*mShelves[shelf]);
    }
}

void CollisionWorld::Refresh() {
    for (ColliderBody* body : mStale) Guarded(typeid(Collider), "Shape", [&] { Refresh(*body); });
    mStale.clear();
}

void CollisionWorld::Refresh(ColliderBody& body) {
    body.stale = false;
    // This reads the transform, so its next change is reported again.
    const ColliderShape form = body.collider.Shape();
    // A body with an infinite or NaN value leaves its shelf but keeps its shape, and is listed
    // again once a change makes the values finite.
    if (!form.center.IsFinite() || !form.extents.IsFinite()) return Unlist(body);
    // A mere move keeps the shape, which for a mesh saves building its triangle tree again. The
    // old shape may go only after Unlist, since the listed object still uses it.
    if (!body.shape || !form.HasFormOf(body.form)) {
        Unlist(body);
        body.form = form;
        BuildShape(body);
        if (!body.shape) return;
        body.object.setCollisionShape(body.shape.get());
    }

    body.object.setWorldTransform(At(ToBullet(form.center), form.rotation));
    const int shelf = ShelfOf(body);
    if (body.shelf == shelf) return mShelves[shelf]->world.updateSingleAabb(&body.object);
    Unlist(body);
    if (!mShelves[shelf]) mShelves[shelf] = std::make_unique<Shelf>(*this);
    mShelves[shelf]->world.addCollisionObject(&body.object);
    body.shelf = shelf;
    mFilled |= uint64_t{1} << shelf;
}

// Hits are sorted nearest first. The reference is to a buffer that the next CastRay clears, so
// finish with it or copy it before casting again.
const std::vector<RayHit>& CollisionWorld::CastRay(Ray ray, float maxDistance, BodyFilter filter) {
    Refresh();
    mHits.clear();
    const Vector3 direction = ray.direction.Normalized();
    if (!(maxDistance > 0) || direction == Vector3::Zero() || !(ray.origin + direction).IsFinite()) return mHits;

    RayQuery query(filter, ToBullet(ray.origin), ToBullet(direction) * std::min(maxDistance, kLongestRay), mHits);
    RayWalk walk(query.from, query.from + query.along, query);
    ForShelves(filter, [&](Shelf& shelf) { shelf.broadphase.rayTest(query.from, query.from + query.along, walk); });
    std::ranges::sort(mHits, {}, &RayHit::distance);
    const auto repeats = std::ranges::unique(mHits, [](const RayHit& a, const RayHit& b) {
        return a.collider == b.collider && b.distance - a.distance < kSameSurface;
    });
    mHits.erase(repeats.begin(), repeats.end());
    return mHits;
}

// The ray's direction must have length 1, as it is multiplied by `distance` to find the end and
// isn't normalized here.
std::optional<RayHit> CollisionWorld::Sweep(CapsuleSize capsule, Ray ray, float distance, BodyFilter filter) {
    Refresh();
    const btCapsuleShape shape(capsule.radius, capsule.straight);
    const btVector3 from = ToBullet(ray.origin);
    SweepQuery query(filter, ray.direction, distance);
    const btTransform start = At(from);
    const btTransform end = At(from + query.direction * distance);
    ForShelves(filter, [&](Shelf& shelf) { shelf.world.convexSweepTest(&shape, start, end, query); });
    return query.hit;
}

const std::vector<Overlap>& CollisionWorld::Overlaps(Collider& collider, float reach, BodyFilter filter) {
    Refresh();
    mOverlaps.clear();
    // A body that Refresh left unlisted, such as a mesh with no triangles, has no broadphase
    // handle and overlaps nothing.
    if (!collider.mBody || !collider.mBody->object.getBroadphaseHandle()) return mOverlaps;
    return Overlaps(collider.mBody->object, reach, filter);
}

// The object is never added to a shelf: contactTest needs only its shape and place. A reach of 0
// keeps just what touches or goes in.
const std::vector<Overlap>& CollisionWorld::Overlaps(CapsuleSize capsule, Vector3 center, BodyFilter filter) {
    Refresh();
    btCapsuleShape shape(capsule.radius, capsule.straight);
    btCollisionObject object;
    object.setCollisionShape(&shape);
    object.setWorldTransform(At(ToBullet(center)));
    return Overlaps(object, 0, filter);
}

const std::vector<Overlap>& CollisionWorld::Overlaps(btCollisionObject& object, float reach, BodyFilter filter) {
    mOverlaps.clear();
    OverlapQuery query(filter, object, reach, mOverlaps);
    ForShelves(filter, [&](Shelf& shelf) { shelf.world.contactTest(&object, query); });
    return mOverlaps;
}

}  // namespace kage
