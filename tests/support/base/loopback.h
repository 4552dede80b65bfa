// The server's end of a TCP connection on this machine, with blocking calls that give up after some seconds.
#pragma once

#include <functional>
#include <string>

#include "base/bytes.h"

namespace kage {

class LoopbackPeer {
public:
    explicit LoopbackPeer(int handle) : mHandle(handle) {}
    ~LoopbackPeer() { Close(); }
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    void Write(ByteView bytes);
    void Write(std::string_view text) { Write(AsBytes(text)); }
    // Fewer bytes if the client closes first.
    Bytes Read(size_t count);
    // Up to and including `end`.
    std::string ReadThrough(std::string_view end);
    void Close();
    // Closes with a reset, as a crashed server does.
    void Reset();

private:
    int mHandle;
};

// Listens on a free port of 127.0.0.1.
class LoopbackServer {
public:
    static constexpr const char* kAddress = "127.0.0.1";

    LoopbackServer();
    ~LoopbackServer() { Close(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return mPort; }
    std::string Url(std::string_view path = "/") const;
    LoopbackPeer Accept();
    // From now on connections are refused.
    void Close();

private:
    int mHandle;
    int mPort;
};

// Polls until other threads have made the condition hold; false if they never do.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

// The bytes written as "EE 00 ...".
Bytes Hex(std::string_view digits);

}  // namespace kage
