// The hostile guilds as the units see them.
#pragma once

namespace kage {

class GuildHostilityService;

// GuildHostileDataManager's lists.
GuildHostilityService& GuildHostileData();

}  // namespace kage
