/*
 * Lets the app layer reach the game server through GameServerService, by forwarding the clock to
 * TimeSyncManager and custom messages to GameCommand.
 */
#include "net/session/session_game_server.h"

#include "app/core/services/game_server.h"
#include "net/session/time_sync_manager.h"
#include "net/transport/game_command.h"

namespace kage {
namespace {

class SessionServer final : public GameServerService {
public:
    int64_t ServerNowTicks() const override { return TimeSyncManager::Instance()->ServerNowTicks(); }
    bool SendCustom(int message, const List<Any>& objects) override {
        return GameCommand::SendCustom(message, objects);
    }
};

}  // namespace

GameServerService& SessionGameServer() {
    // Created on the first call and shared by all later ones, so callers may keep the reference.
    static SessionServer server;
    return server;
}

}  // namespace kage
