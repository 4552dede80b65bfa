/*
 * Maps world positions to integer cell keys and keeps a flag for each key in one map. Marking a
 * square fills the caller's key list, and those keys are what CancelDynamicCollision takes, one at
 * a time, to lower the flags again. A query treats an absent key and a zero alike, as free.
 */
#include "unit/move/dynamic_walkable_manager.h"

#include "unit/move/cell_math.h"

namespace kage {

int DynamicWalkableManager::GetGridXZ(Vector3 worldPosition) const {
    // At x = -0.5 and z = 2.3 the cell is row 479, column 482, so the key is 4790482.
    return CellMath::Key(CellMath::FloorDiv(worldPosition.x, mGridSize) + mHalfDataWidth,
                         CellMath::FloorDiv(worldPosition.z, mGridSize) + mHalfDataHeight);
}

void DynamicWalkableManager::SetDynamicCollisionSize(Vector3 worldPosition, List<int>& cGrids,
                                                     int dynamicCollisionSize) {
    cGrids.Clear();
    if (dynamicCollisionSize < 0) return;
    const int row = CellMath::FloorDiv(worldPosition.x, mGridSize) + mHalfDataWidth;
    const int col = CellMath::FloorDiv(worldPosition.z, mGridSize) + mHalfDataHeight;
    for (int i = -dynamicCollisionSize; i <= dynamicCollisionSize; ++i) {
        for (int j = -dynamicCollisionSize; j <= dynamicCollisionSize; ++j) {
            const int key = CellMath::Key(row + i, col + j);
            cGrids.Add(key);
            SetDynamicBlock(key, true);
        }
    }
}

bool DynamicWalkableManager::IsValidForDynamicWalk(Vector3 pos) const {
    const int* held = mDynamicBlockDic.Find(GetGridXZ(pos));
    return !held || *held < 1;
}

void DynamicWalkableManager::CancelDynamicCollision(int xz) { SetDynamicBlock(xz, false); }

void DynamicWalkableManager::Clear() { mDynamicBlockDic.Clear(); }

// Releasing a key that was never marked adds no entry.
void DynamicWalkableManager::SetDynamicBlock(int xz, bool block) {
    if (block) {
        mDynamicBlockDic.Set(xz, 1);
    } else if (int* held = mDynamicBlockDic.Find(xz); held && *held > 0) {
        *held = 0;
    }
}

}  // namespace kage
