// The ground cells that units hold at the moment, so that a skill that moves its caster does not push it into
// another unit. Its one-metre cells need no scene data, so it works in every scene.
#pragma once

#include "base/list.h"
#include "base/map.h"
#include "base/math.h"
#include "base/ref.h"
#include "engine/core/component.h"

namespace kage {

// Main thread only. A cell's value is a flag, not a count: one unit's release frees a cell that another also holds.
class DynamicWalkableManager : public Tracked {
public:
    static Ref<DynamicWalkableManager> Instance() {
        static DynamicWalkableManager instance;
        return &instance;
    }

    // (⌊x⌋ + 480) × 10000 + ⌊z⌋ + 480 with the cells of one metre.
    int GetGridXZ(Vector3 worldPosition) const;
    // Empties cGrids, then marks the square of cells `dynamicCollisionSize` around the position (none for a negative
    // size) and lists their keys, row by row.
    void SetDynamicCollisionSize(Vector3 worldPosition, List<int>& cGrids, int dynamicCollisionSize);
    bool IsValidForDynamicWalk(Vector3 pos) const;
    void CancelDynamicCollision(int xz);
    void Clear();

    // Cell key to 1 while held, 0 once released; keys stay until Clear.
    Map<int, int> mDynamicBlockDic;
    float mGridSize = 1;
    int mHalfDataWidth = 480;
    int mHalfDataHeight = 480;

private:
    void SetDynamicBlock(int xz, bool block);
};

// Marks a scene object as a brush of the walkable data; nothing in the client looks for it.
class BrushWalkable : public Component {};

}  // namespace kage
