// Copies of meshes. The engine keeps every mesh readable, so the two kinds of clone are alike.
#pragma once

#include "base/shared.h"

namespace kage {

class Mesh;

class MeshTools {
public:
    static Shared<Mesh> CloneUnreadableMesh(Shared<Mesh> mesh);
    static Shared<Mesh> CloneReadableMesh(Shared<Mesh> mesh);
    // Where the source lacks a kind of vertex data, the destination keeps its own if that still fits.
    static void Clone(Shared<Mesh> srcMesh, Shared<Mesh> destMesh);
};

}  // namespace kage
