// Raising client events from the units.
#pragma once

#include <cstdint>

#include "common/client_event_manager.h"

namespace kage {

// Every manager exists in the client; a unit made on its own has no bus to tell.
inline void RaiseClientEvent(uint16_t id, const Any& argument = {}) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(id, argument);
}

}  // namespace kage
