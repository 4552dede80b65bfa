/*
 * Cancels the dynamic collision of the listed cells; a null list means nothing to release.
 */
#include "unit/npc/internal/unit_model_tools.h"

#include "unit/move/dynamic_walkable_manager.h"

namespace kage {

void ReleaseCells(const Shared<List<int>>& cells) {
    if (!cells) return;
    for (const int cell : *cells) DynamicWalkableManager::Instance()->CancelDynamicCollision(cell);
}

}  // namespace kage
