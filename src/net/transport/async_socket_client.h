// The channel over which a developer pushes scripts: UTF-8 texts, each behind its 32-bit length.
#pragma once

#include <array>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "base/fifo.h"
#include "base/tcp.h"

namespace kage {

// Puts the messages of a stream together and keeps them for the main thread.
class BaseAsyncSocket {
public:
    static constexpr int BufferSize = 262144;

    virtual ~BaseAsyncSocket() = default;

    virtual void Start(const EndPoint&) {}
    virtual void Send(std::string_view) {}

    // The oldest message. Any thread may call these two.
    std::optional<std::string> PopResponse();
    void AddResponse(std::string response);

protected:
    // Takes the next bytes of the stream. False at a length below 0 or above BufferSize, after which it makes no sense.
    bool Assemble(ByteView bytes);
    void ForgetPartialMessage() { mPartial.clear(); }

private:
    std::mutex mMutex;
    Fifo<std::string> mResponses;
    Bytes mPartial;
};

// Failures are only logged: a broken connection just delivers nothing.
class AsyncSocketClient final : public BaseAsyncSocket, private TcpSocket::Observer {
public:
    AsyncSocketClient() { mSocket.SetObserver(this); }
    ~AsyncSocketClient() override { mSocket.Close(); }

    void Start(const EndPoint& peer) override { mSocket.Connect(peer); }
    void Send(std::string_view data) override;

private:
    void OnConnected() override;
    void OnConnectFailed(const SocketError& error) override;
    void OnReceived(size_t size) override;
    void OnEnded(const SocketError& error) override;

    std::array<uint8_t, 16384> mReceived;
    TcpSocket mSocket;
};

}  // namespace kage
