// Bakes navigation meshes.
#pragma once

#include "pack/content.h"

namespace kage::pack {

// Replaces each ".navmesh" file, which names the templates to walk on, by the mesh of their colliders.
void BakeNavMeshes(Content& content, OutputFolder& cache, Problems& problems);

}  // namespace kage::pack
