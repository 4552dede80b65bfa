// Lets a developer push scripts into a running client. See docs/scripting.md for the messages and their signature.
#pragma once

#include <string_view>

#include "base/ref.h"
#include "base/shared.h"

namespace kage {

class AsyncSocketClient;

class HotfixManager : public Tracked {
public:
    // The environment variable that holds the key. The remote configuration names the peer, so it must not name this
    // too.
    static constexpr const char* kKeyVariable = "KAGE_SCRIPT_PUSH_KEY";

    static Ref<HotfixManager> Instance();

    // Does nothing without a key.
    void StartConnectSocketServer(std::string_view ip, int port);
    Shared<AsyncSocketClient> GetSocketClient() const { return asyncSocketClient; }
    void Update();
    // Drops a message that is not signed with the key.
    void OnReceiveSocketData(std::string_view text);

private:
    HotfixManager() = default;

    bool m_HotfixRunning = false;
    Shared<AsyncSocketClient> asyncSocketClient;
};

}  // namespace kage
