/*
 * Sends one request over a text socket and turns the reply into an Answer. The socket's callbacks
 * and a detached look-up thread write to the Mailbox and Poll reads it, so the answer crosses
 * threads only there. Start sets the deadline before it connects, and Poll applies it; no timer
 * runs.
 */
#include "net/session/internal/gate_query.h"

#include <mutex>
#include <thread>

#include "base/tcp.h"
#include "base/text.h"
#include "common/log_manager.h"
#include "engine/core/time.h"
#include "net/transport/var_list.h"

namespace kage {
namespace {

constexpr std::string_view kServerRequest = "svrlist";
constexpr int kHighestPort = 65535;

}  // namespace

// Holds the latest answer under a lock. Read returns a copy, so address and port belong to the
// same answer.
class GateQuery::Mailbox {
public:
    void Post(Answer answer) {
        const std::lock_guard lock(mMutex);
        mAnswer = std::move(answer);
    }
    Answer Read() const {
        const std::lock_guard lock(mMutex);
        return mAnswer;
    }

private:
    mutable std::mutex mMutex;
    Answer mAnswer;
};

GateQuery::GateQuery()
    : mMailbox(std::make_shared<Mailbox>()),
      mSocket([this](TextSock&) { OnTextSockConnected(); }, [this](TextSock&) { OnTextSockConnectFailed(); },
              [this](TextSock&, const VarList& reply) { OnTextSockRecieveData(reply); }) {}

bool GateQuery::Start(std::string_view address, int port, double timeoutSeconds) {
    mDeadline = Time::RealNow() + timeoutSeconds;
    return mSocket.Connect(address, port);
}

GateQuery::Answer GateQuery::Poll() const {
    Answer answer = mMailbox->Read();
    // Only the returned copy turns Unreachable. The mailbox stays as it was, so a reply that comes
    // after the deadline still shows in a later Poll.
    if (answer.outcome == Outcome::Pending && Time::RealNow() > mDeadline) answer.outcome = Outcome::Unreachable;
    return answer;
}

void GateQuery::ForgetAnswer() { mMailbox->Post({}); }

std::string GateQuery::Resolve(std::string_view host) {
    const std::string name = Replace(Replace(host, "http://", ""), "https://", "");
    const std::vector<std::string> addresses = name.empty() ? std::vector<std::string>() : ResolveHost(name);
    return addresses.empty() ? "" : addresses.front();
}

void GateQuery::OnTextSockConnected() {
    if (mSocket.Send(kServerRequest)) return;
    LogManager::LogError("textSock Send failed");
    Finish(Outcome::Unusable);
}

void GateQuery::OnTextSockConnectFailed() { Finish(Outcome::Unreachable); }

void GateQuery::OnTextSockRecieveData(const VarList& reply) {
    if (reply.GetCount() == 0) {
        LogManager::LogError("OnTextSockRecieveData param null");
        return Finish(Outcome::Unusable);
    }
    if (reply.Text(0) == "version_error") return Finish(Outcome::VersionRefused);
    // Any other message leaves the query pending until its deadline.
    if (reply.Text(0) != kServerRequest) return;

    const std::string host = reply.Text(1);
    const int port = reply.GetInt(2);
    LogManager::LogWarning(host, "|", port);
    // Port 0 or 70000 ends the query here, before any look-up.
    if (port < 1 || port > kHighestPort) return Finish(Outcome::Unusable);
    mSocket.Close();
    // A literal address needs no look-up and is posted at once.
    if (EndPoint::Parse(host, 0)) return mMailbox->Post({Outcome::Named, host, port});

    // On this thread a slow resolver would hold up every socket.
    std::thread([mailbox = mMailbox, host, port] {
        const std::string address = Resolve(host);
        // A count of one means that the query has gone and this thread holds the last reference,
        // so nobody could read the answer.
        if (mailbox.use_count() == 1) return;
        LogManager::LogWarning(address, "|", port);
        mailbox->Post({address.empty() ? Outcome::Unusable : Outcome::Named, address, port});
    }).detach();
}

void GateQuery::Finish(Outcome outcome) {
    mSocket.Close();
    mMailbox->Post({.outcome = outcome});
}

}  // namespace kage
