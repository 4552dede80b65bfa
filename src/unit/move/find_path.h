// The search for paths over the walkable grid.
#pragma once

namespace kage {

class FindPath {
public:
    // Whether the last search found its goal; a path's end clears it.
    static inline bool FindPathResult = false;
};

}  // namespace kage
