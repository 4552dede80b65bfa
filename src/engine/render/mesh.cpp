/*
 * Builds the shared primitive meshes and derives from a mesh's lists what drawing needs. Primitive
 * runs Clear, a builder and then Apply, which works out the bounds and the box of each bone.
 * Apply, Clear and RecalculateNormals raise mChanged, whereas AddQuadIndices only appends, so an
 * Apply has to follow it.
 */
#include "engine/render/mesh.h"

namespace kage {
namespace {

// A unit square that faces along `normal`, `distance` from the origin.
void AddFace(Mesh& mesh, Vector3 normal, Vector3 up, float distance) {
    const Vector3 right = Vector3::Cross(normal, up);
    // The indices go in first, while the count is still the index of the first corner to be added.
    mesh.AddQuadIndices(mesh.vertices.Count());
    for (const Vector2 uv : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
        mesh.vertices.Add(normal * distance + right * (uv.x - 0.5f) + up * (uv.y - 0.5f));
        mesh.normals.Add(normal);
        mesh.uv.Add(uv);
    }
}

void BuildQuad(Mesh& mesh) { AddFace(mesh, {0, 0, -1}, {0, 1, 0}, 0); }

void BuildCube(Mesh& mesh) {
    for (const float sign : {1.0f, -1.0f}) {
        AddFace(mesh, {sign, 0, 0}, {0, 1, 0}, 0.5f);
        // Up is z here, since y would be parallel to the normal and the cross product in AddFace
        // would vanish.
        AddFace(mesh, {0, sign, 0}, {0, 0, 1}, 0.5f);
        AddFace(mesh, {0, 0, sign}, {0, 1, 0}, 0.5f);
    }
}

void BuildSphere(Mesh& mesh) {
    constexpr uint32_t kRings = 16, kSegments = 24;
    for (uint32_t ring = 0; ring <= kRings; ++ring) {
        // Segment 24 repeats the positions of segment 0 with uv.x at 1 instead of 0, so that the
        // texture does not run backwards across the seam. 17 rings of 25 make 425 vertices.
        for (uint32_t segment = 0; segment <= kSegments; ++segment) {
            const Vector2 uv{static_cast<float>(segment) / kSegments, static_cast<float>(ring) / kRings};
            const float radius = std::sin(uv.y * Math::kPi);
            const Vector3 normal{radius * std::cos(uv.x * 2 * Math::kPi), -std::cos(uv.y * Math::kPi),
                                 radius * std::sin(uv.x * 2 * Math::kPi)};
            mesh.vertices.Add(normal * 0.5f);
            mesh.normals.Add(normal);
            mesh.uv.Add(uv);
            if (ring == kRings || segment == kSegments) continue;
            // Ring 1, segment 2 gives here = 27 and above = 52, so the triangles are 27, 52, 53
            // and 53, 28, 27.
            const uint32_t here = ring * (kSegments + 1) + segment, above = here + kSegments + 1;
            mesh.subMeshes[0].indices.AddRange({here, above, above + 1, above + 1, here + 1, here});
        }
    }
}

Shared<Mesh> Primitive(std::string name, void (*build)(Mesh&)) {
    const auto mesh = MakeShared<Mesh>();
    mesh->name = std::move(name);
    // Leaves the one empty sub-mesh that BuildSphere indexes directly.
    mesh->Clear();
    build(*mesh);
    mesh->Apply();
    return mesh;
}

}  // namespace

Shared<Mesh> Mesh::Quad() {
    // Built at the first call and then shared by all callers, so a change to it shows wherever it
    // is used.
    static const Shared<Mesh> mesh = Primitive("Quad", &BuildQuad);
    return mesh;
}

Shared<Mesh> Mesh::Cube() {
    static const Shared<Mesh> mesh = Primitive("Cube", &BuildCube);
    return mesh;
}

Shared<Mesh> Mesh::Sphere() {
    static const Shared<Mesh> mesh = Primitive("Sphere", &BuildSphere);
    return mesh;
}

void Mesh::Apply() {
    mChanged = true;
    // Starting from a vertex instead of zero keeps the origin out of the box of a mesh that lies
    // away from it.
    Vector3 low = vertices.Get(0), high = low;
    for (const Vector3& vertex : vertices) {
        low = Vector3::Min(low, vertex);
        high = Vector3::Max(high, vertex);
    }
    bounds = Bounds::MinMax(low, high);

    mBoneBounds.Clear();
    // Without a weight entry for each vertex the box list stays empty, which SkinnedMeshRenderer
    // takes to mean a rigid mesh.
    if (boneWeights.Count() != vertices.Count()) return;
    mBoneBounds.Resize(bindPoses.Count());
    for (int vertex = 0; vertex < vertices.Count(); ++vertex) {
        for (int slot = 0; slot < 4; ++slot) {
            const int bone = boneWeights[vertex].bones[slot];
            // A vertex with weights 0.7 and 0.3 widens the boxes of both bones, however small the
            // share.
            if (boneWeights[vertex].weights[slot] <= 0 || !bindPoses.HasIndex(bone)) continue;
            const Vector3 rest = bindPoses[bone].MultiplyPoint(vertices[vertex]);
            std::optional<Bounds>& box = mBoneBounds[bone];
            if (box) {
                box->Encapsulate(rest);
            } else {
                box = Bounds{rest, {}};
            }
        }
    }
}

void Mesh::Clear(int subMeshCount) {
    const auto clear = [](auto&... lists) { (lists.Clear(), ...); };
    clear(vertices, normals, tangents, colors, uv, uv2, uv3, uv4, boneWeights, bindPoses, mBoneBounds);
    subMeshes.Resize(subMeshCount);
    for (SubMesh& subMesh : subMeshes) subMesh.indices.Clear();
    mChanged = true;
}

void Mesh::RecalculateNormals() {
    normals = List<Vector3>::Filled(vertices.Count());
    for (const auto& [indices] : subMeshes) {
        // Stops short of an incomplete triangle: 7 indices make two.
        for (int first = 0; first + 2 < indices.Count(); first += 3) {
            const Vector3 corner = vertices[indices[first]];
            // Its length is twice the area, so that large triangles count for more.
            const Vector3 normal =
                Vector3::Cross(vertices[indices[first + 1]] - corner, vertices[indices[first + 2]] - corner);
            for (int offset = 0; offset < 3; ++offset) normals[indices[first + offset]] += normal;
        }
    }
    for (Vector3& normal : normals) {
        // A vertex in no triangle has length 0 and keeps its zero normal, as dividing would give
        // NaN.
        if (const float length = normal.Magnitude(); length > 0) normal = normal / length;
    }
    mChanged = true;
}

void Mesh::AddQuadIndices(int first) {
    if (subMeshes.IsEmpty()) subMeshes.Add({});
    for (const int corner : {0, 1, 2, 2, 3, 0}) subMeshes.Last().indices.Add(first + corner);
}

}  // namespace kage
