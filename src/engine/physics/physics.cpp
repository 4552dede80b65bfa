/*
 * Answers ray queries through the collision world and keeps the matrix of layers that collide. The
 * public ray calls all reach Cast, which leaves out triggers and characters, and they copy its
 * borrowed result before another cast can replace it. The matrix is built on first use, stays
 * symmetric because edits go through SetPair, and returns to its defaults at shutdown.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <array>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/internal/collision_world.h"

namespace kage {
namespace {

// For each layer, the mask of those that it collides with.
using LayerMatrix = std::array<uint32_t, Layers::kCount>;

void SetPair(LayerMatrix& matrix, int first, int second, bool collide) {
    // Sets the bit in both rows, so the order in which two layers are asked about does not matter.
    // A layer paired with itself just gets the same bit twice.
    for (const auto& [row, column] : {std::pair(first, second), std::pair(second, first)}) {
        matrix[row] = collide ? matrix[row] | 1u << column : matrix[row] & ~(1u << column);
    }
}

LayerMatrix DefaultMatrix() {
    LayerMatrix matrix;
    matrix.fill(~0u);
    SetPair(matrix, Layers::kPlayer, Layers::kPlayer, false);
    const int probe = Layers::Find("AirWallCollision");
    const int wall = Layers::Find("AirWall");
    // Rewrites the whole row and column of the probe layer, its meeting with itself included,
    // leaving only the wall.
    for (int layer = 0; layer < Layers::kCount; ++layer) SetPair(matrix, probe, layer, layer == wall);
    return matrix;
}

LayerMatrix& Matrix() {
    static LayerMatrix matrix = DefaultMatrix();
    return matrix;
}

const FrameSystem kResetMatrix(FramePhase::Shutdown, [] { Matrix() = DefaultMatrix(); });

bool IsLayer(int layer) { return layer >= 0 && layer < Layers::kCount; }

const std::vector<RayHit>& Cast(Ray ray, float maxDistance, int layerMask) {
    const auto sees = [layerMask](const ColliderBody& body) {
        return !body.collider.isTrigger && !body.isCharacter && Layers::IsInMask(body.Layer(), layerMask);
    };
    // The mask and the false flag let the query skip whole groups of bodies before `sees` is
    // asked.
    return CollisionWorld::Get().CastRay(ray, maxDistance, {sees, static_cast<uint32_t>(layerMask), false});
}

}  // namespace

bool Physics::Raycast(Ray ray, RayHit& hit, float maxDistance, int layerMask) {
    // A miss copies nothing, which is what leaves `hit` untouched.
    return RaycastInto({&hit, 1}, ray, maxDistance, layerMask) > 0;
}

bool Physics::Linecast(Vector3 from, Vector3 to, RayHit& hit, int layerMask) {
    return Raycast({from, to - from}, hit, Vector3::Distance(from, to), layerMask);
}

List<RayHit> Physics::RaycastAll(Ray ray, float maxDistance, int layerMask) {
    const std::vector<RayHit>& hits = Cast(ray, maxDistance, layerMask);
    return {hits.begin(), hits.end()};
}

int Physics::RaycastInto(std::span<RayHit> hits, Ray ray, float maxDistance, int layerMask) {
    const std::vector<RayHit>& found = Cast(ray, maxDistance, layerMask);
    // The hits come nearest first, so a short span loses the farthest ones.
    const size_t count = std::min(found.size(), hits.size());
    std::copy_n(found.begin(), count, hits.begin());
    return static_cast<int>(count);
}

uint32_t CollidingLayers(int layer) { return IsLayer(layer) ? Matrix()[layer] : 0; }

bool Physics::LayersCollide(int first, int second) {
    return IsLayer(first) && Layers::IsInMask(second, static_cast<int>(Matrix()[first]));
}

void Physics::SetLayersCollide(int first, int second, bool collide) {
    // Other numbers are ignored, as they would index outside the matrix.
    if (IsLayer(first) && IsLayer(second)) SetPair(Matrix(), first, second, collide);
}

}  // namespace kage
