// The guilds that the server names as hostile to the local player's guild, and those that it marks to be killed; the
// friend-or-foe rules and the name plates ask here.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/list.h"
#include "common/interfaces/i_guild_hostile_data_manager.h"

namespace kage {

class GuildHostileDataManager : public IGuildHostileDataManager {
public:
    using Interface = IGuildHostileDataManager;
    NO_SCRIPT void UpdateToKill(std::string_view text) override { UpdateToKillData(text); }
    NO_SCRIPT void UpdateHostile(std::string_view text) override { UpdateHostileData(text); }
    NO_SCRIPT void ClearGuilds() override { ClearData(); }
    NO_SCRIPT bool IsHostileGuild(int64_t guildGuid) const override { return CheckHostileStateByGuid(guildGuid); }
    NO_SCRIPT bool IsGuildToKill(int64_t guildGuid) const override { return CheckToKillStateByGuid(guildGuid); }

    // In the server's order; each announcement replaces a list whole.
    static inline List<int64_t> mHostileData;
    static inline List<int64_t> mToKillData;

    // From guids joined by ","; then every name plate is rebuilt.
    static void UpdateToKillData(std::string_view dataStr);
    static void UpdateHostileData(std::string_view dataStr);
    // When the local player's unit goes; the plates are left as they are.
    static void ClearData();
    static bool CheckHostileStateByGuid(int64_t guildGuid);
    static bool CheckToKillStateByGuid(int64_t guildGuid);
};

}  // namespace kage
