// One connection as the session sees it: the socket, the sender and the receiver, the four network events of the
// socket itself, and the transport's heartbeat.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/listener.h"
#include "base/map.h"
#include "net/transport/client_sock.h"
#include "net/transport/socket_event.h"
#include "net/transport/var_list.h"

namespace kage {

class GameReceiver;
class GameSender;
class UserSock;

// Takes the place of the events E_ON_CONNECTED, E_ON_CONNECT_FAIL and E_ON_CLOSE.
class ISockCallee {
public:
    virtual ~ISockCallee() = default;

    virtual void on_connected(const std::string& address, int port) = 0;
    virtual void on_connect_failed(const std::string& address, int port) = 0;
    virtual void on_close() = 0;
};

// Hold it in a Shared: a callback may replace the socket, or drop the whole connection, in the middle of a pump. Main
// thread only.
class GameSock : public Tracked, public std::enable_shared_from_this<GameSock> {
public:
    ~GameSock() override { Abandon(); }

    bool Init(Listener<ISockCallee> callee = nullptr);
    // A fresh socket for the next connection. Nothing more is heard of the old one, not even its close.
    void InitUserSock();
    // The same silence, for a connection that is being dropped.
    NO_SCRIPT void Abandon();

    Shared<GameSender> GetGameSender() const { return mSender; }
    Shared<GameReceiver> GetGameReceiver() const { return mReceiver; }

    bool Connect(std::string_view address, int port);
    bool Disconnect(bool shutDown);
    bool Connected() const;
    SockState GetState() const;
    // The socket's last error, in the numbers of SocketError; 0 if there was none since it began to connect.
    int LastError() const;
    // Whether the server has fallen silent on this connection.
    bool IsNetBlock() const { return mIsBlocked; }
    void SetConnected(bool connected);

    // One callback for each event; a second replaces the first.
    bool RegisterCallBack(SocketEvent event, CallBack callBack);
    bool RemoveCallBack(SocketEvent event);
    void Excute_CallBack(SocketEvent event, const VarList& args);

    // Keeps the heartbeat, then handles what has arrived and at most one event of the socket.
    void ProcessMessage();
    // Handles one message as if it had just arrived.
    void ProcessMsg(ByteView data, int size);
    // Seconds since the message being handled arrived; 0 outside the handling, and for one handed to ProcessMsg.
    double AgeOfMessage() const;

private:
    class SockCall;

    void KeepHeartbeat();

    Map<SocketEvent, CallBack> mCallBacks;
    Listener<ISockCallee> mCallee;
    Shared<GameReceiver> mReceiver;
    Shared<GameSender> mSender;
    Shared<UserSock> mSocket;
    bool mIsConnected = false;
    bool mIsBlocked = false;
    // Whole seconds of the wall clock.
    int64_t mLastMessageTime = 0;
    int64_t mLastBeatTime = 0;
};

using IGameSock = GameSock;

}  // namespace kage
