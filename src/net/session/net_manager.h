// The online session: the gate query, the connection, the login flow, the heartbeat and reconnection.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class NetManager : public Manager<NetManager> {
public:
    void OnUpdate();
    void UnInitNetWork();
    void Back2LoginPanel();
    int BeatDuration = 0;

    // Closes the connection on purpose, so that no reconnect follows.
    void SelfBreakNet();

    // From the choice of a role to the server's first word that it is ready.
    bool mFirstReady = false;
};

}  // namespace kage
