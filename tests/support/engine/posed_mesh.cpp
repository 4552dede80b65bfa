/*
 * Skins a mesh on the CPU and measures the result, as a box or as a reach over the ground. Both
 * measures take their points from the same helper, so they agree on where a vertex lies.
 */
#include "support/engine/posed_mesh.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/scene_transform.h"
#include "engine/render/mesh.h"

namespace kage {

namespace {

Vector3 Posed(const Mesh& mesh, const List<Ref<SceneTransform>>& bones, int vertex) {
    Vector3 posed{};
    for (int slot = 0; slot < 4; ++slot) {
        const int bone = mesh.boneWeights[vertex].bones[slot];
        const float weight = mesh.boneWeights[vertex].weights[slot];
        // Skipped before its bone is looked up, so the index in an unused slot need not name a
        // bone.
        if (weight <= 0) continue;
        const Matrix4x4 toWorld = bones[bone]->LocalToWorld() * mesh.bindPoses[bone];
        posed += toWorld.MultiplyPoint(mesh.vertices[vertex]) * weight;
    }
    return posed;
}

}  // namespace

float PosedReach(const Mesh& mesh, const List<Ref<SceneTransform>>& bones, Vector3 middle) {
    float reach = 0;
    for (int vertex = 0; vertex < mesh.vertices.Count(); ++vertex) {
        const Vector3 posed = Posed(mesh, bones, vertex);
        // Height is left out: a vertex 3 along x, 9 up and 4 along z from the middle counts as 5.
        reach = std::max(reach, std::hypot(posed.x - middle.x, posed.z - middle.z));
    }
    return reach;
}

Bounds PosedBox(const Mesh& mesh, const List<Ref<SceneTransform>>& bones) {
    std::optional<Bounds> box;
    for (int vertex = 0; vertex < mesh.vertices.Count(); ++vertex) {
        const Vector3 posed = Posed(mesh, bones, vertex);
        if (box) {
            box->Encapsulate(posed);
        } else {
            // Starting at the first vertex keeps the origin out of the box unless the mesh reaches
            // it.
            box = Bounds{posed, {}};
        }
    }
    return box.value_or(Bounds{});
}

}  // namespace kage
