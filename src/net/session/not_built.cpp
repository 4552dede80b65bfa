#include "base/not_built.h"

#include "net/session/net_manager.h"
#include "net/session/time_sync_manager.h"

namespace kage {

void NetManager::SelfBreakNet() { NOT_BUILT(); }

int64_t TimeSyncManager::ServerNowTicks() const {
    NOT_BUILT();
    return 0;
}

DateTime TimeSyncManager::GetServerDataTime() const {
    NOT_BUILT();
    return DateTime::Now();
}

}  // namespace kage
