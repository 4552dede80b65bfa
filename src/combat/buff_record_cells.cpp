/*
 * Reads the server clock through the time sync manager; check ServerTimeKnown first, because
 * ServerNowMs can return 0.
 */
#include "combat/buff_record_cells.h"

#include "net/session/time_sync_manager.h"

namespace kage {

bool ServerTimeKnown() {
    const Ref<TimeSyncManager> clock = TimeSyncManager::Instance();
    return clock && clock->RecievedServerTime();
}

int64_t ServerNowMs() {
    const Ref<TimeSyncManager> clock = TimeSyncManager::Instance();
    return clock ? clock->ServerNowTicks() : 0;
}

}  // namespace kage
