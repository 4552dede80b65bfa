// The web side of the development server: the start-up documents, the patch files, the account and server-status
// services, the collectors, and the control interface through which tests break the game connections.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace devserver {

class GameServer;

struct WebOptions {
    int port = 0;
    std::string appVersion = "1.0.0";
    // The server/ folder that pack writes; empty serves no patch.
    std::filesystem::path patchFolder;
    // Signs every request: kotrelverf = md5(text + kotrelrand + key).
    std::string signingKey = "kage-dev-sign";
    // What Config.json tells the client, in seconds: how often it proves that it is alive, how much longer it waits
    // for an answer before it connects again, and how far apart its tries to connect again are.
    int heartbeat = 5;
    int timeoutBeat = 8;
    double reconnectInterval = 1;
    int reconnectCount = 5;
    // Has the client write its trace into its log.
    bool trace = false;
};

class WebServices {
public:
    explicit WebServices(WebOptions options);
    ~WebServices();

    int Port() const;
    // Only once a game server exists do the server list and the control interface work.
    void Attach(GameServer& game);
    bool IsAccount(const std::string& account) const;

private:
    struct State;
    std::unique_ptr<State> mState;
};

// The signature of a text, as the client makes it.
std::string Signature(const std::string& text, const std::string& nonce, const std::string& key);

}  // namespace devserver
