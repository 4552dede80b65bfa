/*
 * Answers from one static table; a cell without an entry, or with another mark, is not occluded.
 */
#include "unit/registry/occlusion_npc_group.h"

namespace kage {

void OcclusionNpcGroup::Clear() { mOcclusionNpcGroupData.Clear(); }

bool OcclusionNpcGroup::IsOccPoint(int xz) {
    const uint8_t* mark = mOcclusionNpcGroupData.Find(xz);
    return mark && *mark == kOccluded;
}

}  // namespace kage
