// The unit registry as the tiers below see it.
#pragma once

namespace kage {

class UnitService;

// Calls the UnitObjectManager there is at each call.
UnitService& RegistryUnits();

}  // namespace kage
