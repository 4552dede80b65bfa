/*
 * Lets the units query and clear the guild lists through an interface, while the lists themselves
 * stay static in GuildHostileDataManager.
 */
#include "social/guild_hostility.h"

#include "social/guild_hostile_data_manager.h"
#include "unit/services/guild_hostility.h"

namespace kage {
namespace {

class GuildHostileDataCalls final : public GuildHostilityService {
public:
    void ClearData() override { GuildHostileDataManager::ClearData(); }
    bool CheckHostileStateByGuid(int64_t guildGuid) const override {
        return GuildHostileDataManager::CheckHostileStateByGuid(guildGuid);
    }
    bool CheckToKillStateByGuid(int64_t guildGuid) const override {
        return GuildHostileDataManager::CheckToKillStateByGuid(guildGuid);
    }
};

}  // namespace

GuildHostilityService& GuildHostileData() {
    // One stateless object for all callers, made on first use; the reference stays valid until the
    // program ends.
    static GuildHostileDataCalls calls;
    return calls;
}

}  // namespace kage
