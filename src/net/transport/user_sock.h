// The connection to a game server. Messages go in and come out whole; only this class sees frames.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/listener.h"
#include "base/ref.h"
#include "net/transport/async_event.h"
#include "net/transport/client_sock.h"
#include "net/transport/framing.h"

namespace kage {

class UserSock;

// Called on the main thread only. The results are ignored.
class IUserSockCallee {
public:
    virtual ~IUserSockCallee() = default;

    virtual bool OnSockConnected(UserSock& sock, const std::string& address, int port) = 0;
    virtual bool OnSockConnectFail(UserSock& sock, const std::string& address, int port) = 0;
    // One whole message, good only during the call.
    virtual bool OnSockReceive(UserSock& sock, ByteView data, int size) = 0;
    // A frame of `size` bytes has left; 0 if it could not.
    virtual bool OnSockSend(UserSock& sock, int size) = 0;
    virtual bool OnSockClose(UserSock& sock) = 0;
    virtual bool OnSockLog(UserSock& sock, std::string_view message) = 0;
    virtual bool OnSockError(UserSock& sock, int errorType, std::string_view errorMessage) = 0;
};

// Main thread only: the network thread merely queues what happens, and ProcessMessage passes it on. A callee may do
// anything to the socket but destroy it, so whoever pumps it holds it.
class UserSock final : public Tracked, public ClientSock {
public:
    UserSock() = default;
    UserSock(Listener<IUserSockCallee> callee, std::string_view address, int port);
    NO_SCRIPT UserSock(Listener<IUserSockCallee> callee, Shared<TcpSocket> socket);
    ~UserSock() override { Detach(); }

    // False while it is connecting or connected. Otherwise exactly one of the two connect events follows, unless the
    // socket is closed before it has been handed on.
    bool Open(std::string_view address, int port);
    // Treats the adopted socket as just connected.
    bool Attach();
    // Messages leave in the order in which they were accepted; those accepted while connecting wait.
    bool Send(ByteView data, int size);
    NO_SCRIPT bool Send(ByteView message);
    // Queues the close event unless the socket is idle. Messages and connect events that have not been handled yet
    // never are.
    bool Close(bool shutDown);
    bool StopDisconnect() { return Close(true); }
    // Closes the socket and lets go of the callee, which hears nothing more even from a pump that is under way.
    NO_SCRIPT void Abandon();
    // Forgets what waits to be sent and the frame that has been begun, and becomes idle.
    void Init();

    // Handles the messages that have arrived and at most one event, which ends the call. Events go first, except that
    // a close by the server follows its last messages.
    void ProcessMessage();

    // How long ago the bytes of the message being handed to the callee arrived, in seconds; 0 outside such a call.
    // A message is judged by when it came, not by when a frame got round to it.
    double AgeOfMessage() const;

    Listener<IUserSockCallee> GetSockCallee() const { return mCallee; }
    void SetSockError(int error, std::string_view message) override;
    void SetSockLog(std::string_view message);

private:
    void OnConnected() override;
    void OnConnectFailed(const SocketError& error) override;
    void OnReceived(size_t size) override;
    void OnEnded(const SocketError& error) override;
    void OnSent(size_t size) override;

    void StartReceive();
    void ResumeReceiving();
    void QueueError(const SocketError& error);
    std::optional<uint32_t> CreateMsgCheckNum(ByteView message);

    void Pump();
    void DeliverReports();
    void Deliver(const AsyncEvent::EventData& event);
    // False if the callee closed the socket.
    bool ReceiveData(ByteView block);

    // How a send ended, or an error, on its way to the main thread.
    struct Report {
        int sentSize = 0;
        SocketError error;
    };

    AsyncEvent mAsyncEvent;

    // Under the socket's lock.
    std::vector<Report> mReports;
    std::vector<Bytes> mFramesAwaitingConnection;
    // Empty while receiving pauses because the main thread has fallen behind.
    Shared<AsyncEvent::RecvBufferData> mReceiving;

    // The main thread's own.
    Listener<IUserSockCallee> mCallee;
    std::vector<Report> mDueReports;
    FrameReader mFrameReader;
    Bytes mFrame;
    uint32_t mCheckedFrames = 0;
    unsigned mCloses = 0;
    bool mIsPumping = false;
    // Of the block being handed on; empty outside that.
    std::optional<std::chrono::steady_clock::time_point> mArrivalOfBlock;
};

}  // namespace kage
