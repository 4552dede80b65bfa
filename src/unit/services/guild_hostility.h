// The guilds that the server names as hostile to the local player's guild or marks to be killed, for the units'
// friend-or-foe rules: social implements it over GuildHostileDataManager (social/guild_hostility.h).
#pragma once

#include <cstdint>

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT GuildHostilityService {
public:
    // When the local player's unit goes.
    virtual void ClearData() = 0;
    virtual bool CheckHostileStateByGuid(int64_t guildGuid) const = 0;
    virtual bool CheckToKillStateByGuid(int64_t guildGuid) const = 0;

protected:
    ~GuildHostilityService() = default;
};

}  // namespace kage
