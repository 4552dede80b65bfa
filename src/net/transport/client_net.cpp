/*
 * Builds a world model and a socket, joins them through the socket's receiver, and pumps the
 * socket on request.
 */
#include "net/transport/client_net.h"

#include "net/model/game_client.h"
#include "net/model/game_receiver.h"

namespace kage {

bool ClientNet::Init(std::string_view, Listener<ISockCallee> callee) {
    mClient = MakeShared<GameClient>();
    if (mSock) mSock->Abandon();
    mSock = MakeShared<GameSock>();
    if (!mSock->Init(std::move(callee))) return false;
    mSock->GetGameReceiver()->SetGameClient(mClient);
    return true;
}

bool ClientNet::ShutDown(bool clearAll) {
    // Init makes the model before the socket, so having a socket implies having a model below.
    if (!mSock) return true;
    mSock->Disconnect(true);
    return !clearAll || mClient->ClearAll();
}

void ClientNet::Excutue() {
    if (mSock) mSock->ProcessMessage();
}

}  // namespace kage
