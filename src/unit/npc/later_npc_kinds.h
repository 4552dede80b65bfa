// NPC kinds that the registry makes by script and that behave as plain NPCs of their base for now: the map NPC that a
// treasure hunt follows, the occlusion NPCs, the trap and the controller.
#pragma once

#include "unit/npc/local_unit_object.h"
#include "unit/npc/npc_object.h"

namespace kage {

class MapItemNpcObject : public LocalUnitObject {};
class OcclusionNpcObject : public NpcObject {};
class OcclusionAttackingNpcObject : public NpcObject {};
class TrapNpcObject : public NpcObject {};
class ControllerNpcObject : public NpcObject {};

}  // namespace kage
