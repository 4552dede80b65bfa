// What the unit base registers on a unit: its own property handlers at creation, and its global bindings at
// instantiation.
#pragma once

namespace kage {

class IUnitObject;
class LinkNpcManager;

// Only for a unit with a model name; once per unit.
void RegisterCreationHandlers(IUnitObject& unit, bool roleOrPlayer);
// The bindings of a role or player, its appearance, the fashion parts, and then those of every unit.
void MakeInstantiationBindings(IUnitObject& unit, bool roleOrPlayer);
bool LinkStarted(const LinkNpcManager& link);

}  // namespace kage
