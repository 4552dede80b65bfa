// Groups of NPCs that block the way together.
#pragma once

namespace kage {

class OcclusionNpcGroup {
public:
    static void Clear();
    // Whether the table marks the walkable grid's cell key (WalkableDataManager::GetGridStr) as occluded.
    static bool IsOccPoint(int xz);
};

}  // namespace kage
