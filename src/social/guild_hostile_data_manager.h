// The guilds that are hostile to the player's, and those that are marked to be killed.
#pragma once

#include <string_view>

namespace kage {

class GuildHostileDataManager {
public:
    static void UpdateToKillData(std::string_view text);
    static void UpdateHostileData(std::string_view text);
    static void ClearData();
};

}  // namespace kage
