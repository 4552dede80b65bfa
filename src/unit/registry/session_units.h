// The unit registry as the session sees it.
#pragma once

namespace kage {

class UnitService;

// Calls the UnitObjectManager there is at each call.
UnitService& SessionUnits();

}  // namespace kage
