// The unit classes that NPCs take by their "Script", one table for the registry's units and for its quest copies.
#pragma once

#include <string_view>

#include "base/ref.h"

namespace kage {

class IUnitObject;
class SceneObject;

using MakeNpc = Ref<IUnitObject> (*)(SceneObject& holder);

// The class the registry makes for a server NPC of this script; null for a script that makes no unit.
MakeNpc NpcKind(std::string_view script);
// The class that a copy of an NPC of this script takes: fewer scripts give a copy than a unit; null for the rest.
MakeNpc CopyKind(std::string_view script);

}  // namespace kage
