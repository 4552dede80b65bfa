// The root of the network stack: a connection, and the copy of the world that it fills.
#pragma once

#include <string_view>

#include "base/listener.h"
#include "base/shared.h"
#include "net/transport/game_sock.h"

namespace kage {

class GameClient;

class ClientNet {
public:
    // Builds both anew. Nothing more is heard of an earlier connection. The device id is not used.
    bool Init(std::string_view deviceId, Listener<ISockCallee> callee = nullptr);
    bool ShutDown(bool clearAll);
    bool UnInit() { return true; }

    // The network pump.
    void Excutue();

    Shared<GameClient> GetGameClient() const { return mClient; }
    Shared<GameSock> GetGameSock() const { return mSock; }

private:
    Shared<GameSock> mSock;
    Shared<GameClient> mClient;
};

}  // namespace kage
