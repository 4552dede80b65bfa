// The walkable-grid cells that occluding NPCs block: the path search stops a path before a cell marked occluded.
// Scripts fill the table; the scene switch empties it.
#pragma once

#include <cstdint>

#include "base/map.h"

namespace kage {

class OcclusionNpcGroup {
public:
    static constexpr uint8_t kOccluded = 64;

    static void Clear();
    // Whether the table marks the walkable grid's cell key (WalkableDataManager::GetGridStr) as occluded.
    static bool IsOccPoint(int xz);

    // By cell key: (floor(x / size) + half width) × 10000 + floor(z / size) + half height.
    static inline Map<int, uint8_t> mOcclusionNpcGroupData;
};

}  // namespace kage
