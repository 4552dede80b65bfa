// The units as the tiers below see them.
#pragma once

namespace kage {

class UnitsService;

// Calls the UnitObjectManager there is at each call.
UnitsService& RegistryUnits();

}  // namespace kage
