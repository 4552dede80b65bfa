#include "base/not_built.h"

#include "unit/npc/npc_object.h"

namespace kage {

void NpcObject::ClearSealEffect() { NOT_BUILT(); }

void NpcObject::FreeHUD() { NOT_BUILT(); }

}  // namespace kage
