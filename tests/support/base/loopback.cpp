/*
 * Gives tests a real TCP server on this machine. The server binds and listens in its constructor,
 * and Accept hands each connection to a peer that owns its handle and reads and writes with
 * blocking calls. One time limit bounds both the socket waits and the polling in Eventually.
 */
#include "support/base/loopback.h"

#include <chrono>
#include <system_error>
#include <thread>
#include <utility>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/hash.h"

namespace kage {
namespace {

constexpr int kPatienceSeconds = 30;

int Checked(int result) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), "loopback socket");
    return result;
}

template <class Value>
void SetOption(int handle, int level, int option, Value value) {
    Checked(setsockopt(handle, level, option, &value, sizeof value));
}

void CloseHandle(int& handle) {
    // The handle becomes -1, so the destructor after an explicit Close does not close a number
    // that the system may have given out again.
    if (handle >= 0) close(std::exchange(handle, -1));
}

}  // namespace

// Without the flag, writing to a connection that the client has closed would raise SIGPIPE and end
// the test program.
void LoopbackPeer::Write(ByteView bytes) { send(mHandle, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

Bytes LoopbackPeer::Read(size_t count) {
    Bytes bytes(count);
    const ssize_t received = recv(mHandle, bytes.data(), count, MSG_WAITALL);
    // A reset by the client counts as the end of the stream and gives no bytes; other errors, such
    // as a timeout before any byte came, throw.
    bytes.resize(errno == ECONNRESET && received < 0 ? 0 : Checked(static_cast<int>(received)));
    return bytes;
}

std::string LoopbackPeer::ReadThrough(std::string_view end) {
    std::string text;
    // Reads byte by byte so that whatever follows `end` stays in the socket for the next read.
    for (Bytes next; !text.ends_with(end) && !(next = Read(1)).empty();) text += AsText(next);
    return text;
}

void LoopbackPeer::Close() { CloseHandle(mHandle); }

void LoopbackPeer::Reset() {
    // Lingering for zero seconds makes close send a reset instead of the usual orderly end.
    SetOption(mHandle, SOL_SOCKET, SO_LINGER, linger{.l_onoff = 1, .l_linger = 0});
    Close();
}

LoopbackServer::LoopbackServer() : mHandle(Checked(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))) {
    // Accepted sockets inherit these.
    SetOption(mHandle, SOL_SOCKET, SO_RCVTIMEO, timeval{.tv_sec = kPatienceSeconds});
    SetOption(mHandle, SOL_SOCKET, SO_SNDTIMEO, timeval{.tv_sec = kPatienceSeconds});
    SetOption(mHandle, IPPROTO_TCP, TCP_NODELAY, 1);

    // The port stays 0, which lets the system choose a free one; getsockname then tells which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    Checked(bind(mHandle, reinterpret_cast<sockaddr*>(&address), size));
    Checked(listen(mHandle, SOMAXCONN));
    Checked(getsockname(mHandle, reinterpret_cast<sockaddr*>(&address), &size));
    mPort = ntohs(address.sin_port);
}

std::string LoopbackServer::Url(std::string_view path) const {
    return fmt::format("http://{}:{}{}", kAddress, mPort, path);
}

LoopbackPeer LoopbackServer::Accept() {
    return LoopbackPeer(Checked(accept4(mHandle, nullptr, nullptr, SOCK_CLOEXEC)));
}

void LoopbackServer::Close() { CloseHandle(mHandle); }

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kPatienceSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

Bytes Hex(std::string_view digits) { return FromHex(digits).value(); }

}  // namespace kage
