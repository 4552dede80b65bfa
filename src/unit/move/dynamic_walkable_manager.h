// The cells that are blocked for a time.
#pragma once

#include "base/list.h"
#include "base/math.h"
#include "base/ref.h"

namespace kage {

class DynamicWalkableManager : public Tracked {
public:
    static Ref<DynamicWalkableManager> Instance() {
        static DynamicWalkableManager instance;
        return &instance;
    }

    // Empties cGrids, then marks the square of cells `dynamicCollisionSize` around the position and lists their keys.
    void SetDynamicCollisionSize(Vector3 worldPosition, List<int>& cGrids, int dynamicCollisionSize);
    void CancelDynamicCollision(int xz);
    void Clear();
};

}  // namespace kage
