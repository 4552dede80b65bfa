// The guilds that the server names as hostile to the local player's guild or marks to be killed, for the session,
// which hands on the server's lists, and the units' friend-or-foe rules: GuildHostileDataManager
// (social/guild_hostile_data_manager.h) implements it.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT IGuildHostileDataManager {
public:
    // Its UpdateToKillData and UpdateHostileData: `text` is the server's list of guild ids.
    virtual void UpdateToKill(std::string_view text) = 0;
    virtual void UpdateHostile(std::string_view text) = 0;
    // Its ClearData, when the local player's unit goes.
    virtual void ClearGuilds() = 0;
    // Its CheckHostileStateByGuid and CheckToKillStateByGuid.
    virtual bool IsHostileGuild(int64_t guildGuid) const = 0;
    virtual bool IsGuildToKill(int64_t guildGuid) const = 0;

protected:
    ~IGuildHostileDataManager() = default;
};

}  // namespace kage
