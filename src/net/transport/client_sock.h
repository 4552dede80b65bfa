// What the game socket and the gate socket have in common: a state, a destination and the last error.
#pragma once

#include <string>
#include <string_view>

#include "base/annotations.h"
#include "base/shared.h"
#include "base/tcp.h"

namespace kage {

enum class SockState { Idle, Connecting, Connected, Listening, Failed };

struct IPEndPointTool {
    // `ip` must be an address, not a host name; anything else throws FormatError.
    static EndPoint GetIPEndPoint(std::string_view ip, int port);
};

// Whatever the network thread touches, here and in derived classes, is guarded by the lock of the TcpSocket. A derived
// class calls Detach in its destructor.
class ClientSock : protected TcpSocket::Observer {
public:
    virtual ~ClientSock() = default;
    ClientSock(const ClientSock&) = delete;
    ClientSock& operator=(const ClientSock&) = delete;

    // Adopts `socket`, or a new one, in place of the current one. Main thread only.
    NO_SCRIPT void InitSock(Shared<TcpSocket> socket = nullptr);
    NO_SCRIPT Shared<TcpSocket> GetSocket() const { return mSocket; }
    // Ends both directions; the connection then closes as if the peer had closed it.
    bool Shut();

    SockState GetSockState() const;
    void SetSockState(SockState state);
    int GetSockError() const;
    virtual void SetSockError(int error, std::string_view message);
    bool Connected() const { return mSocket->IsConnected(); }
    bool VerifyConnect() const { return GetSockState() == SockState::Connected && Connected(); }

    std::string GetDestAddr() const;
    int GetDestPort() const;
    // Empty or 0 while it is not connected.
    std::string GetLocalAddr() const { return mSocket->LocalEnd().address; }
    int GetLocalPort() const { return mSocket->LocalEnd().port; }
    std::string GetRemoteAddr() const { return mSocket->RemoteEnd().address; }
    int GetRemotePort() const { return mSocket->RemoteEnd().port; }

protected:
    explicit ClientSock(Shared<TcpSocket> socket = nullptr);

    bool CanConnect() const { return mState == SockState::Idle || mState == SockState::Failed; }
    // An empty address means the remembered destination. One that is no address fails like any other connect.
    void BeginConnect(std::string_view address, int port);
    void Detach();

    Shared<TcpSocket> mSocket;
    EndPoint mDestination;
    SockState mState = SockState::Idle;
    int mError = 0;
};

}  // namespace kage
