#include "support/engine/posed_mesh.h"

#include <optional>

#include "engine/core/scene_transform.h"
#include "engine/render/mesh.h"

namespace kage {

Bounds PosedBox(const Mesh& mesh, const List<Ref<SceneTransform>>& bones) {
    std::optional<Bounds> box;
    for (int vertex = 0; vertex < mesh.vertices.Count(); ++vertex) {
        Vector3 posed{};
        for (int slot = 0; slot < 4; ++slot) {
            const int bone = mesh.boneWeights[vertex].bones[slot];
            const float weight = mesh.boneWeights[vertex].weights[slot];
            if (weight <= 0) continue;
            const Matrix4x4 toWorld = bones[bone]->LocalToWorld() * mesh.bindPoses[bone];
            posed += toWorld.MultiplyPoint(mesh.vertices[vertex]) * weight;
        }
        if (box) {
            box->Encapsulate(posed);
        } else {
            box = Bounds{posed, {}};
        }
    }
    return box.value_or(Bounds{});
}

}  // namespace kage
