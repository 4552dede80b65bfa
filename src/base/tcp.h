// Asynchronous TCP. One network thread serves every socket of the process.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/annotations.h"
#include "base/bytes.h"

namespace kage {

struct EndPoint {
    // IPv4 or IPv6 text, never a host name.
    std::string address;
    int port = 0;

    // Nothing unless `address` is an address and `port` lies in 0 to 65535.
    static std::optional<EndPoint> Parse(std::string_view address, int port);
    bool IsIPv6() const { return address.find(':') != std::string::npos; }
    bool operator==(const EndPoint&) const = default;
};

// The addresses of a host name, in the resolver's order; none if it is unknown. This waits for the resolver.
std::vector<std::string> ResolveHost(std::string_view name);

// Numbered as in Windows Sockets, which is what the servers' operators and the scripts know.
struct NO_SCRIPT SocketError {
    static constexpr int kInvalidArgument = 10022;
    static constexpr int kWouldBlock = 10035;
    static constexpr int kConnectionReset = 10054;
    static constexpr int kNotConnected = 10057;
    static constexpr int kShutDown = 10058;
    static constexpr int kConnectionRefused = 10061;

    int number = 0;
    std::string text;

    explicit operator bool() const { return number != 0; }
};

// A client socket that serves one connection after another; any thread may call it. The observer is called with the
// socket's lock held, so its owner can guard its own state with the same lock, and once Close has returned nothing of
// that connection is heard again.
class NO_SCRIPT TcpSocket {
public:
    // Called on the network thread. It may call, or destroy, the socket.
    class NO_SCRIPT Observer {
    public:
        virtual void OnConnected() = 0;
        virtual void OnConnectFailed(const SocketError& error) = 0;
        // `size` bytes, at least one, are in the buffer that was given to Receive.
        virtual void OnReceived(size_t size) = 0;
        // The connection ended, and all that arrived has been received. No error means that the peer closed it.
        virtual void OnEnded(const SocketError& error) = 0;
        // The system has taken all of one Send; 0 if it never will. This one may also be called from within Send.
        virtual void OnSent(size_t) {}

    protected:
        ~Observer() = default;
    };

    TcpSocket();
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    [[nodiscard]] std::unique_lock<std::recursive_mutex> Lock() const;
    // An observer must take itself off before it dies.
    void SetObserver(Observer* observer);

    // Drops any earlier connection. The outcome is never reported from within this call.
    void Connect(const EndPoint& peer);
    // Asks for the next bytes, once. `buffer` must live until they are reported or the socket is closed.
    void Receive(std::span<uint8_t> buffer);
    // Copies what the system does not take at once and sends it, in order, as room appears. False if not connected. A
    // failure ends the connection, as the next receive reports.
    bool Send(ByteView bytes);
    // Ends both directions but keeps the socket, whose receive then reports the end.
    SocketError Shutdown();
    // Drops what is not yet sent. The observer is not told.
    void Close();

    bool IsConnected() const;
    // Empty unless connected.
    EndPoint LocalEnd() const;
    EndPoint RemoteEnd() const;

private:
    struct State;
    std::shared_ptr<State> mState;
};

}  // namespace kage
