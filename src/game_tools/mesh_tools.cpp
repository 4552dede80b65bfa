/*
 * Duplicates a mesh whole, or copies one mesh's data into another that already exists.
 */
#include "game_tools/mesh_tools.h"

#include "engine/render/mesh.h"

namespace kage {

Shared<Mesh> MeshTools::CloneUnreadableMesh(Shared<Mesh> mesh) { return mesh->Clone(); }
Shared<Mesh> MeshTools::CloneReadableMesh(Shared<Mesh> mesh) { return mesh->Clone(); }

void MeshTools::Clone(Shared<Mesh> srcMesh, Shared<Mesh> destMesh) {
    const Mesh& from = *srcMesh;
    Mesh& to = *destMesh;
    const auto copy = [&](auto list) {
        // With 4 source vertices and no source normals, a destination holding 4 normals keeps
        // them, while one holding 6 has them emptied.
        if (!(from.*list).IsEmpty() || (to.*list).Count() != from.vertices.Count()) to.*list = from.*list;
    };

    to.vertices = from.vertices;
    copy(&Mesh::normals);
    copy(&Mesh::tangents);
    copy(&Mesh::colors);
    for (const auto coordinates : {&Mesh::uv, &Mesh::uv2, &Mesh::uv3, &Mesh::uv4}) copy(coordinates);
    copy(&Mesh::boneWeights);
    // Bind poses do not go by vertex, so no count is compared.
    if (!from.bindPoses.IsEmpty()) to.bindPoses = from.bindPoses;
    to.subMeshes = from.subMeshes;
    to.Apply();
}

}  // namespace kage
