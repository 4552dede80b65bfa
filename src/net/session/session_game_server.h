// The game server as the tier below the network's sees it.
#pragma once

namespace kage {

class GameServerService;

// Calls the TimeSyncManager there is, and the game sender, at each call.
GameServerService& SessionGameServer();

}  // namespace kage
