// Triangles with their vertex data.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "base/annotations.h"
#include "base/list.h"
#include "base/math.h"
#include "base/shared.h"
#include "engine/render/gpu_object.h"

namespace kage {

// Heaviest first; the weights add up to 1.
struct BoneWeight {
    std::array<int, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

// Drawn with one material. A triangle faces the side from which its corners run clockwise.
struct SubMesh {
    List<uint32_t> indices;
};

// Fill the lists, then Apply. Each list of vertex data is either empty or as long as `vertices`.
class Mesh {
public:
    static constexpr int kMostBones = 256;

    // One unit across, about the origin. The quad faces -z.
    PROPERTY static Shared<Mesh> Quad();
    PROPERTY static Shared<Mesh> Cube();
    PROPERTY static Shared<Mesh> Sphere();

    // Works out the bounds, and has the GPU take the lists when the mesh is next drawn.
    void Apply();
    // Empties every list but keeps its memory, and leaves `subMeshCount` sub-meshes.
    void Clear(int subMeshCount = 1);
    void RecalculateNormals();
    // Adds two triangles to the last sub-mesh, over the four vertices from `first` on, which run clockwise.
    void AddQuadIndices(int first);
    Shared<Mesh> Clone() const { return MakeShared<Mesh>(*this); }

    // For each bone, the box in that bone's rest space round the vertices that it moves; none if it moves none. Posed
    // by its bone, it holds what the bone bends into place, turned with it, so the drawn body's bounds follow the pose
    // rather than a ball round each bone.
    NO_SCRIPT const List<std::optional<Bounds>>& BoneBounds() const { return mBoneBounds; }

    std::string name;
    List<Vector3> vertices;
    List<Vector3> normals;
    List<Vector4> tangents;
    List<Color> colors;
    List<Vector2> uv;
    // Light-map coordinates.
    List<Vector2> uv2;
    List<Vector2> uv3;
    List<Vector2> uv4;
    List<BoneWeight> boneWeights;
    // For each bone, from the mesh's space to that bone's in the rest pose.
    List<Matrix4x4> bindPoses;
    List<SubMesh> subMeshes;
    Bounds bounds{};

private:
    friend class Gpu;

    struct IndexRange {
        int first = 0;
        int count = 0;
    };

    List<std::optional<Bounds>> mBoneBounds;

    GpuObject mVertexArray;
    GpuObject mVertexBuffer;
    GpuObject mIndexBuffer;
    List<IndexRange> mUploadedRanges;
    bool mChanged = true;
};

}  // namespace kage
