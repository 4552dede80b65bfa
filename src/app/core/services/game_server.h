// The game server, for the tier below the network's: its clock and the custom messages to it. The session implements it
// (net/session/session_game_server.h).
#pragma once

#include <cstdint>

#include "base/annotations.h"
#include "base/any.h"
#include "base/list.h"

namespace kage {

class NO_SCRIPT GameServerService {
public:
    // TimeSyncManager's, on the manager there is; throws NullReference without one.
    virtual int64_t ServerNowTicks() const = 0;
    // GameCommand's: false when it could not be sent.
    virtual bool SendCustom(int message, const List<Any>& objects) = 0;

protected:
    ~GameServerService() = default;
};

}  // namespace kage
