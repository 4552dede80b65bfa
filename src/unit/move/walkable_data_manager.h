// The scene's grid of walkable cells.
#pragma once

#include "base/ref.h"

namespace kage {

class WalkableDataManager : public Tracked {
public:
    static Ref<WalkableDataManager> Instance() {
        static WalkableDataManager instance;
        return &instance;
    }

    void Destroy();

    // True also while the scene has no grid, since the server's motion is replayed on that.
    bool HaveWalkData = true;
};

}  // namespace kage
