// The layout of a ".navmesh" file: a signature, the MD5 of the rest, Detour's parameters, and then each of Detour's
// tiles behind its size. Detour trusts the offsets inside a tile, hence the digest.
#pragma once

#include <vector>

#include <recastnavigation/DetourNavMesh.h>

#include "base/bytes.h"

namespace kage {

struct NavFile {
    // Throws Error if it is damaged.
    static NavFile Read(ByteView file);
    Bytes Write() const;

    dtNavMeshParams parameters{};
    std::vector<Bytes> tiles;
};

}  // namespace kage
