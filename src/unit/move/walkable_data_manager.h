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
};

}  // namespace kage
