// The enabled colliders as Bullet sees them. It is Bullet's double-precision build: in single precision a sweep over a
// large floor is off by more than a character's skin.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "base/dynamic_cast.h"
#include "base/errors.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/contact_receiver.h"
#include "engine/physics/physics.h"

namespace kage {

// Lives while its collider is enabled.
struct ColliderBody {
    explicit ColliderBody(Collider& owner);
    ~ColliderBody();

    int Layer() const { return collider.Object()->Layer(); }

    Collider& collider;
    const bool isCharacter;
    bool stale = false;
    // The shelf that lists it, or -1.
    int shelf = -1;
    ColliderShape form;
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
};

// Says which bodies a query sees. It only borrows its function, so it lives as a parameter. The function sees no body
// on a layer outside `layers`, nor any character unless `characters`, and the query does not look at them at all.
class BodyFilter {
public:
    template <class Function>
    BodyFilter(const Function& function, uint32_t layers = ~0u, bool characters = true)
        : layers(layers),
          characters(characters),
          mFunction(&function),
          mCall([](const void* borrowed, const ColliderBody& body) {
              return (*static_cast<const Function*>(borrowed))(body);
          }) {}

    bool operator()(const btBroadphaseProxy* proxy) const;

    uint32_t layers;
    bool characters;

private:
    const void* mFunction;
    bool (*mCall)(const void*, const ColliderBody&);
};

struct Overlap {
    Contact contact;
    // Negative for a near miss.
    float depth = 0;
};

// An upright capsule.
struct CapsuleSize {
    float radius;
    // Between the centres of its caps.
    float straight;
};

// A query's list is good until the next query of its kind. No query calls game code.
class CollisionWorld {
public:
    static CollisionWorld& Get();

    void MarkStale(ColliderBody& body);
    void Remove(ColliderBody& body);

    // Nearest first.
    const std::vector<RayHit>& CastRay(Ray ray, float maxDistance, BodyFilter filter);
    // The first thing that the capsule moves into; what it only slides along or leaves is no hit.
    std::optional<RayHit> Sweep(CapsuleSize capsule, Ray ray, float distance, BodyFilter filter);
    // For each collider that it overlaps or comes within `reach` of, the deepest point.
    const std::vector<Overlap>& Overlaps(Collider& collider, float reach, BodyFilter filter);
    const std::vector<Overlap>& Overlaps(CapsuleSize capsule, Vector3 center, BodyFilter filter);

private:
    // The bodies of one layer, characters or not, in a tree of their own; so a query walks only the trees of what it
    // may see, and a crowd of players, who pass through one another, does not slow the queries of each of them.
    struct Shelf {
        explicit Shelf(CollisionWorld& owner) : world(&owner.mDispatcher, &broadphase, &owner.mConfiguration) {
            broadphase.m_deferedcollide = true;
        }

        // Only queries are made, so no pairs are kept.
        btNullPairCache noPairs;
        btDbvtBroadphase broadphase{&noPairs};
        btCollisionWorld world;
    };
    static constexpr int kShelves = 2 * Layers::kCount;

    CollisionWorld();

    static int ShelfOf(const ColliderBody& body) { return 2 * body.Layer() + body.isCharacter; }
    void Refresh();
    void Refresh(ColliderBody& body);
    void Unlist(ColliderBody& body);
    const std::vector<Overlap>& Overlaps(btCollisionObject& object, float reach, BodyFilter filter);
    // Calls visit(shelf) for each shelf with bodies that the filter may see.
    template <class Visit>
    void ForShelves(const BodyFilter& filter, Visit visit);

    btDefaultCollisionConfiguration mConfiguration;
    btCollisionDispatcher mDispatcher{&mConfiguration};
    std::array<std::unique_ptr<Shelf>, kShelves> mShelves;
    // A bit for each shelf with bodies.
    uint64_t mFilled = 0;

    std::vector<ColliderBody*> mStale;
    std::vector<RayHit> mHits;
    std::vector<Overlap> mOverlaps;
};

// The layers that one collides with; none for what is not a layer.
uint32_t CollidingLayers(int layer);

// Calls each ContactReceiver on the object, for as long as the object lasts.
template <class Call>
void TellReceivers(Ref<SceneObject> object, std::string_view name, Call call) {
    for (int i = 0; object && i < object->ComponentCount(); ++i) {
        Component& component = *object->ComponentAt(i);
        if (auto* receiver = DynamicCast<ContactReceiver>(&component)) {
            Guarded(typeid(component), name, [&] { call(*receiver); });
        }
    }
}

}  // namespace kage
