// The unit registry as the session below it sees the server's messages about units.
#pragma once

namespace kage {

class UnitMessageService;

// Calls the UnitObjectManager there is at each call.
UnitMessageService& RegistryUnitMessages();

}  // namespace kage
