/*
 * Keeps a connection's state, destination and last error beside a shared TcpSocket, whose lock the
 * accessors take for each read or write. InitSock installs the socket and makes this object its
 * observer, and BeginConnect clears the old error before it starts a connect.
 */
#include "net/transport/client_sock.h"

#include <fmt/format.h>

#include "base/numbers.h"

namespace kage {

EndPoint IPEndPointTool::GetIPEndPoint(std::string_view ip, int port) {
    if (const std::optional<EndPoint> end = EndPoint::Parse(ip, port)) return *end;
    throw FormatError(fmt::format("\"{}\" and {} are not an address and a port", ip, port));
}

ClientSock::ClientSock(Shared<TcpSocket> socket) { InitSock(std::move(socket)); }

void ClientSock::InitSock(Shared<TcpSocket> socket) {
    // The old socket must lose its observer before it is replaced, or it could go on calling this
    // object. Passing the current socket again skips this.
    if (mSocket && mSocket != socket) Detach();
    mSocket = socket ? std::move(socket) : MakeShared<TcpSocket>();
    const auto lock = mSocket->Lock();
    mSocket->SetObserver(this);
    mState = SockState::Idle;
}

void ClientSock::Detach() {
    const auto lock = mSocket->Lock();
    // The observer goes first, so that this object is not told of the close.
    mSocket->SetObserver(nullptr);
    mSocket->Close();
}

void ClientSock::BeginConnect(std::string_view address, int port) {
    // Address and port are replaced as a pair: with an empty address `port` is ignored too.
    if (!address.empty()) mDestination = {std::string(address), port};
    mError = 0;
    mState = SockState::Connecting;
    mSocket->Connect(mDestination);
}

bool ClientSock::Shut() {
    const SocketError error = mSocket->Shutdown();
    if (!error) return true;
    SetSockState(SockState::Failed);
    SetSockError(error.number, error.text);
    return false;
}

SockState ClientSock::GetSockState() const {
    const auto lock = mSocket->Lock();
    return mState;
}

void ClientSock::SetSockState(SockState state) {
    const auto lock = mSocket->Lock();
    mState = state;
}

int ClientSock::GetSockError() const {
    const auto lock = mSocket->Lock();
    return mError;
}

void ClientSock::SetSockError(int error, std::string_view) {
    const auto lock = mSocket->Lock();
    mError = error;
}

std::string ClientSock::GetDestAddr() const {
    const auto lock = mSocket->Lock();
    return mDestination.address;
}

int ClientSock::GetDestPort() const {
    const auto lock = mSocket->Lock();
    return mDestination.port;
}

}  // namespace kage
