/*
 * Drives all connections from one background thread that runs a shared asio context, while callers
 * start operations under the socket's own lock. Completions take that lock too, and drop
 * themselves once their connection has been closed. Connect has to succeed before Receive or Send
 * does anything. Bytes to send go straight to the system, and what it has no room for waits in a
 * backlog that is flushed when the socket turns writable. A failed write is remembered and told by
 * the receive that ends the connection.
 */
#include "base/tcp.h"

#include <cerrno>
#include <thread>
#include <utility>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>

#include "base/errors.h"

namespace kage {
namespace {

using asio::ip::tcp;

constexpr int kSystemReceiveBuffer = 65536;

// The context is never destroyed, since a static socket may outlive the thread.
asio::io_context& Network() {
    static asio::io_context& context = *new asio::io_context;
    static const std::jthread thread([](std::stop_token stop) {
        // Without this guard, run would return as soon as no operation was pending, and later
        // sockets would go unserved.
        const auto work = asio::make_work_guard(context);
        // At exit the jthread's destructor requests a stop and then joins; this makes run return,
        // so that the join can end.
        const std::stop_callback end(stop, [] { context.stop(); });
        context.run();
    });
    return context;
}

// ECONNREFUSED, for one, becomes 10061. A code outside the table gets the catch-all number but
// keeps its own text, and no error gives number 0, which tests false.
SocketError ToSocketError(const std::error_code& error) {
    constexpr int kOtherFailure = 10107;
    constexpr std::pair<int, int> kNumbers[] = {
        {EACCES, 10013},
        {EINVAL, SocketError::kInvalidArgument},
        {EMFILE, 10024},
        {EAGAIN, SocketError::kWouldBlock},
        {EAFNOSUPPORT, 10047},
        {EADDRNOTAVAIL, 10049},
        {ENETDOWN, 10050},
        {ENETUNREACH, 10051},
        {ECONNABORTED, 10053},
        {ECONNRESET, SocketError::kConnectionReset},
        {ENOBUFS, 10055},
        {ENOTCONN, SocketError::kNotConnected},
        {EPIPE, SocketError::kShutDown},
        {ESHUTDOWN, SocketError::kShutDown},
        {ETIMEDOUT, 10060},
        {ECONNREFUSED, SocketError::kConnectionRefused},
        {EHOSTUNREACH, 10065},
    };
    if (!error) return {};
    for (const auto& [system, number] : kNumbers) {
        if (system == error.value()) return {number, error.message()};
    }
    return {kOtherFailure, error.message()};
}

EndPoint ToEndPoint(const tcp::endpoint& end) { return {end.address().to_string(), end.port()}; }

}  // namespace

// The address is written back from its parsed form, so that two spellings compare equal: "::0001"
// is stored as "::1".
std::optional<EndPoint> EndPoint::Parse(std::string_view address, int port) {
    std::error_code error;
    const asio::ip::address parsed = asio::ip::make_address(address, error);
    if (error || !std::in_range<uint16_t>(port)) return std::nullopt;
    return EndPoint{parsed.to_string(), port};
}

std::vector<std::string> ResolveHost(std::string_view name) {
    std::vector<std::string> addresses;
    if (name.empty()) return addresses;
    std::error_code error;
    for (const auto& entry : tcp::resolver(Network()).resolve(name, "0", tcp::resolver::numeric_service, error)) {
        addresses.push_back(entry.endpoint().address().to_string());
    }
    return addresses;
}

// Shared with the completions under way, so that a socket may die before them.
struct TcpSocket::State : std::enable_shared_from_this<State> {
    // Recursive, because an observer is called with it held and may call the socket again.
    std::recursive_mutex mutex;
    tcp::socket socket{Network()};
    Observer* observer = nullptr;
    // Counts the closes, which tells the completions of an earlier connection from those of this one.
    unsigned connection = 0;
    bool connected = false;
    bool receiving = false;
    std::error_code sendError;
    // What the system had no room for, and the size of each Send in it.
    Bytes backlog;
    // Whole sizes, not remainders: if the system takes 600 bytes of a 1000-byte Send, the backlog
    // holds 400 but this holds 1000.
    std::vector<size_t> backlogSizes;

    // Wraps a completion so that it runs under the lock, and only while its connection is the current one.
    template <class Function>
    auto Completion(Function function) {
        // `self` keeps the State alive until the operation is over. `mine` is fixed when the
        // completion is made: one made at count 3 does nothing after a Close has raised the count
        // to 4.
        return [self = shared_from_this(), mine = connection, function](auto... results) {
            const std::lock_guard lock(self->mutex);
            if (self->connection != mine) return;
            Guarded(typeid(TcpSocket), "completion", [&] { function(*self, results...); });
        };
    }

    void Close() {
        std::error_code ignored;
        socket.close(ignored);
        ++connection;
        connected = receiving = false;
        sendError.clear();
        backlog.clear();
        backlogSizes.clear();
    }

    void FinishConnect(std::error_code error) {
        // Write relies on this: a blocking socket would wait for room with the lock held, instead
        // of reporting would_block.
        if (!error) socket.non_blocking(true, error);
        connected = !error;
        if (error) Close();
        if (!observer) return;
        error ? observer->OnConnectFailed(ToSocketError(error)) : observer->OnConnected();
    }

    void FinishReceive(std::error_code error, size_t size) {
        receiving = false;
        // After a failed write has shut the socket down, the read ends with a plain eof, so the
        // write's error is given as the cause. If there was none, the peer closed. This has to
        // come before Close, which clears sendError.
        const SocketError cause = ToSocketError(error == asio::error::eof ? sendError : error);
        if (error) Close();
        if (!observer) return;
        error ? observer->OnEnded(cause) : observer->OnReceived(size);
    }

    // Returns the bytes that are left. After a failure none are, and it is the receiver that ends the connection, so
    // that the peer's last words are not lost.
    ByteView Write(ByteView bytes) {
        std::error_code error;
        const size_t written = socket.write_some(asio::buffer(bytes.data(), bytes.size()), error);
        if (!error || error == asio::error::would_block) return bytes.subspan(written);
        if (!sendError) sendError = error;
        socket.shutdown(tcp::socket::shutdown_both, error);
        return {};
    }

    void AwaitRoom() {
        socket.async_wait(tcp::socket::wait_write, Completion([](State& self, std::error_code) { self.Flush(); }));
    }

    void Flush() {
        // Write returns the unsent tail, and only that is kept: if 150 of 400 bytes are left, the
        // first 250 are erased.
        backlog.erase(backlog.begin(), backlog.end() - std::ssize(Write(backlog)));
        if (!backlog.empty()) return AwaitRoom();
        // The list is emptied first, since OnSent may call Send or Close, which change it during
        // the loop.
        for (const size_t size : std::exchange(backlogSizes, {})) ReportSent(size);
    }

    void ReportSent(size_t size) {
        if (observer) observer->OnSent(sendError ? 0 : size);
    }
};

TcpSocket::TcpSocket() : mState(std::make_shared<State>()) {}

TcpSocket::~TcpSocket() {
    const auto lock = Lock();
    mState->observer = nullptr;
    mState->Close();
}

std::unique_lock<std::recursive_mutex> TcpSocket::Lock() const { return std::unique_lock(mState->mutex); }

void TcpSocket::SetObserver(Observer* observer) {
    const auto lock = Lock();
    mState->observer = observer;
}

void TcpSocket::Connect(const EndPoint& peer) {
    const auto lock = Lock();
    mState->Close();
    // Made after Close, so that it carries the new count; made before, it would be dropped as
    // stale.
    const auto finish = mState->Completion([](State& self, std::error_code error) { self.FinishConnect(error); });

    std::error_code error;
    const tcp::endpoint end(asio::ip::make_address(peer.address, error), static_cast<uint16_t>(peer.port));
    // Checked apart, because the cast above wraps: 70000 would become port 4464.
    if (!std::in_range<uint16_t>(peer.port)) error = asio::error::invalid_argument;
    if (!error) mState->socket.open(end.protocol(), error);
    if (!error) mState->socket.set_option(tcp::socket::receive_buffer_size(kSystemReceiveBuffer), error);
    if (!error) mState->socket.set_option(tcp::no_delay(true), error);
    if (error) return asio::post(Network(), [finish, error] { finish(error); });
    mState->socket.async_connect(end, finish);
}

void TcpSocket::Receive(std::span<uint8_t> buffer) {
    const auto lock = Lock();
    // The flag is set only when connected. A second call while a read is pending is ignored, and
    // its buffer stays unused.
    if (!mState->connected || std::exchange(mState->receiving, true)) return;
    mState->socket.async_read_some(
        asio::buffer(buffer.data(), buffer.size()),
        mState->Completion([](State& self, std::error_code error, size_t size) { self.FinishReceive(error, size); }));
}

bool TcpSocket::Send(ByteView bytes) {
    // OnSent may destroy the socket during this call; this copy keeps the mutex alive until the
    // lock is released.
    const std::shared_ptr<State> state = mState;
    const std::lock_guard lock(state->mutex);
    if (!state->connected) return false;
    // With a backlog waiting, new bytes must queue behind it or they would overtake it. Only the
    // Send that starts the backlog asks for room, as Flush asks again while anything is left.
    const bool isFirst = state->backlog.empty();
    const ByteView rest = isFirst ? state->Write(bytes) : bytes;
    if (rest.empty()) {
        state->ReportSent(bytes.size());
        return !state->sendError;
    }
    state->backlog.insert(state->backlog.end(), rest.begin(), rest.end());
    state->backlogSizes.push_back(bytes.size());
    if (isFirst) state->AwaitRoom();
    return true;
}

SocketError TcpSocket::Shutdown() {
    const auto lock = Lock();
    std::error_code error;
    if (mState->connected) mState->socket.shutdown(tcp::socket::shutdown_both, error);
    return ToSocketError(error);
}

void TcpSocket::Close() {
    const auto lock = Lock();
    mState->Close();
}

bool TcpSocket::IsConnected() const {
    const auto lock = Lock();
    return mState->connected;
}

EndPoint TcpSocket::LocalEnd() const {
    const auto lock = Lock();
    std::error_code error;
    const tcp::endpoint end = mState->socket.local_endpoint(error);
    // The socket has a local end before the handshake is over, hence the test of `connected`.
    return error || !mState->connected ? EndPoint() : ToEndPoint(end);
}

EndPoint TcpSocket::RemoteEnd() const {
    const auto lock = Lock();
    std::error_code error;
    const tcp::endpoint end = mState->socket.remote_endpoint(error);
    return error || !mState->connected ? EndPoint() : ToEndPoint(end);
}

}  // namespace kage
