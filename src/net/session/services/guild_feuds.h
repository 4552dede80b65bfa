// The guilds that the player's guild feuds with, for the session below their keeper (social's
// GuildHostileDataManager), which implements it (social/guild_feud_service.h). Each call is the keeper's of the same
// name: `text` is the server's list of guild ids.
#pragma once

#include <string_view>

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT GuildFeudService {
public:
    virtual void UpdateToKillData(std::string_view text) = 0;
    virtual void UpdateHostileData(std::string_view text) = 0;

protected:
    ~GuildFeudService() = default;
};

}  // namespace kage
