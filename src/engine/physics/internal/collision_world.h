// The enabled colliders as Bullet sees them. It is Bullet's double-precision build: in single precision a sweep over a
// large floor is off by more than a character's skin.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "base/dynamic_cast.h"
#include "base/errors.h"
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
    ColliderShape form;
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
};

// Says which bodies a query sees. It only borrows its function, so it lives as a parameter.
class BodyFilter {
public:
    template <class Function>
    BodyFilter(const Function& function)
        : mFunction(&function), mCall([](const void* borrowed, const ColliderBody& body) {
              return (*static_cast<const Function*>(borrowed))(body);
          }) {}

    bool operator()(const btBroadphaseProxy* proxy) const;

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
    CollisionWorld();

    void Refresh();
    void Refresh(ColliderBody& body);
    void Unlist(ColliderBody& body);
    const std::vector<Overlap>& Overlaps(btCollisionObject& object, float reach, BodyFilter filter);

    btDefaultCollisionConfiguration mConfiguration;
    btCollisionDispatcher mDispatcher{&mConfiguration};
    // Only queries are made, so no pairs are kept.
    btNullPairCache mNoPairs;
    btDbvtBroadphase mBroadphase{&mNoPairs};
    btCollisionWorld mWorld{&mDispatcher, &mBroadphase, &mConfiguration};

    std::vector<ColliderBody*> mStale;
    std::vector<RayHit> mHits;
    std::vector<Overlap> mOverlaps;
};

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
