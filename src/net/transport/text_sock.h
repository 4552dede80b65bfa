// The connection to the gate server, which speaks in lines of ASCII text.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "net/transport/client_sock.h"

namespace kage {

class VarList;

// The callbacks run on the network thread. They may send and close, but should otherwise only record what happened,
// under a lock or in atomics, and must not touch a Ref or a Delegate. None runs once Close or the destructor has
// returned.
class TextSock final : public ClientSock {
public:
    using OnConnection = std::function<void(TextSock&)>;
    using OnRecieveData = std::function<void(TextSock&, const VarList& reply)>;

    // `onConnectFailed` is also called when the connection ends with no reply to the last request.
    NO_SCRIPT TextSock(OnConnection onConnected, OnConnection onConnectFailed, OnRecieveData onRecieveData);
    ~TextSock() override { Detach(); }

    // False while it is connecting or connected.
    bool Connect(std::string_view address, int port);
    // Adds the line end. False unless it is connected.
    bool Send(std::string_view line);
    bool Close();
    bool Disconnect() { return Close(); }

private:
    void OnConnected() override;
    void OnConnectFailed(const SocketError& error) override;
    void OnReceived(size_t size) override;
    void OnEnded(const SocketError& error) override;

    void RecieveData(std::string_view bytes);
    void Notify(const OnConnection& callback);

    OnConnection mOnConnected;
    OnConnection mOnConnectFailed;
    OnRecieveData mOnRecieveData;
    std::array<uint8_t, 10240> mReceived;
    std::string mLine;
    bool mAwaitsReply = false;
};

}  // namespace kage
