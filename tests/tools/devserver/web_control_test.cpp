// The web services and the game server in one process, started as the development server's main() starts them, while
// several control requests already come in: the races stage runs this under ThreadSanitizer.
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "devserver/game_server.h"
#include "devserver/web_services.h"

namespace devserver {
namespace {

constexpr int kUnavailable = 503;
constexpr int kAskers = 4;

// Asks for the server's state until a game server answers it, and keeps that answer.
struct StateAsker {
    explicit StateAsker(int port) : client("127.0.0.1", port) {}

    void AskUntilAnswered(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            const httplib::Result result = client.Get("/dev/state");
            if (!result) continue;
            status = result->status;
            if (status != kUnavailable) return void(body = result->body);
        }
    }

    httplib::Client client;
    int status = 0;
    std::string body;
};

TEST(WebControl, ControlRequestsThatComeWhileTheGameServerStartsAreAnsweredOnceItIsAttached) {
    WebServices services({});
    std::vector<StateAsker> askers;
    askers.reserve(kAskers);
    for (int index = 0; index < kAskers; ++index) askers.emplace_back(services.Port());
    // The askers ask while the game server starts, until it answers them; should it fail to start, they are stopped.
    std::vector<std::jthread> asking;
    for (StateAsker& asker : askers) {
        asking.emplace_back([&asker](const std::stop_token& stop) { asker.AskUntilAnswered(stop); });
    }
    GameServer game({.isAccount = [&](const std::string& account) { return services.IsAccount(account); }});
    services.Attach(game);
    for (std::jthread& thread : asking) thread.join();
    for (const StateAsker& asker : askers) {
        EXPECT_EQ(asker.status, 200);
        EXPECT_TRUE(nlohmann::json::parse(asker.body, nullptr, false).contains("players")) << asker.body;
    }
}

}  // namespace
}  // namespace devserver
