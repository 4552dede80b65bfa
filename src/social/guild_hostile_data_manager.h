// The guilds that are hostile to the player's, and those that are marked to be killed.
#pragma once

#include <cstdint>
#include <string_view>

namespace kage {

class GuildHostileDataManager {
public:
    static void UpdateToKillData(std::string_view text);
    static void UpdateHostileData(std::string_view text);
    static void ClearData();
    // Whether the guild is in the local player's hostile list, or in its to-kill list.
    static bool CheckHostileStateByGuid(int64_t guildGuid);
    static bool CheckToKillStateByGuid(int64_t guildGuid);
};

}  // namespace kage
