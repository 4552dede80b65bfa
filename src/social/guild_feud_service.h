// The guild feuds' keeper as the session below it sees it.
#pragma once

namespace kage {

class GuildFeudService;

// Calls GuildHostileDataManager's at each call.
GuildFeudService& KeptGuildFeuds();

}  // namespace kage
