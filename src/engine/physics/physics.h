// Questions put to the world's colliders, and which layers collide.
#pragma once

#include <span>

#include "base/list.h"
#include "base/math.h"
#include "engine/core/layers.h"
#include "engine/physics/collider.h"

namespace kage {

struct RayHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

// A ray passes through triggers, character controllers and whatever it starts inside. A miss leaves `hit` as it was.
class Physics {
public:
    static constexpr int kDefaultLayers = ~(1 << Layers::kIgnoreRaycast);

    static bool Raycast(Ray ray, RayHit& hit, float maxDistance = Math::kInfinity, int layerMask = kDefaultLayers);
    static bool Linecast(Vector3 from, Vector3 to, RayHit& hit, int layerMask = kDefaultLayers);
    // Every surface that faces the ray, nearest first.
    static List<RayHit> RaycastAll(Ray ray, float maxDistance = Math::kInfinity, int layerMask = kDefaultLayers);
    // The same without allocating: fills `hits` with the nearest, and returns how many.
    NO_SCRIPT static int RaycastInto(std::span<RayHit> hits, Ray ray, float maxDistance, int layerMask);

    // For characters, bodies and triggers; rays have their masks. At first all layers collide, except that players pass
    // through one another and "AirWallCollision" meets only "AirWall".
    static bool LayersCollide(int first, int second);
    static void SetLayersCollide(int first, int second, bool collide);
};

}  // namespace kage
