/*
 * Forwards the session's guild feud updates to the static lists of GuildHostileDataManager.
 */
#include "social/guild_feud_service.h"

#include "net/session/services/guild_feuds.h"
#include "social/guild_hostile_data_manager.h"

namespace kage {
namespace {

class HostileGuilds final : public GuildFeudService {
public:
    void UpdateToKillData(std::string_view text) override { GuildHostileDataManager::UpdateToKillData(text); }
    void UpdateHostileData(std::string_view text) override { GuildHostileDataManager::UpdateHostileData(text); }
};

}  // namespace

GuildFeudService& KeptGuildFeuds() {
    // Made on the first call and kept until the program ends, so callers may hold the reference;
    // it has no state of its own.
    static HostileGuilds feuds;
    return feuds;
}

}  // namespace kage
