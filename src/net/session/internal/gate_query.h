// One question to a gate: which game server is the client to connect to?
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "net/transport/text_sock.h"

namespace kage {

// It runs on other threads, and the main thread polls it. Once it is destroyed nothing more is heard of it.
class GateQuery {
public:
    enum class Outcome {
        Pending,
        Named,
        VersionRefused,
        // No connection, or no answer in time.
        Unreachable,
        // An answer that names no server.
        Unusable,
    };

    struct Answer {
        Outcome outcome = Outcome::Pending;
        std::string address;
        int port = 0;
    };

    GateQuery();

    bool Start(std::string_view address, int port, double timeoutSeconds);
    Answer Poll() const;
    void ForgetAnswer();

    // The first address of a host, which may be written as a URL; empty if it has none. This waits for the resolver.
    static std::string Resolve(std::string_view host);

private:
    class Mailbox;

    void OnTextSockConnected();
    void OnTextSockConnectFailed();
    void OnTextSockRecieveData(const VarList& reply);
    void Finish(Outcome outcome);

    // Shared with a look-up of the server's name, which cannot be interrupted and may outlast the query.
    std::shared_ptr<Mailbox> mMailbox;
    double mDeadline = 0;
    // Last, so that its callbacks have ended before the rest is gone.
    TextSock mSocket;
};

}  // namespace kage
