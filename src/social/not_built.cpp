#include "base/not_built.h"

#include "social/data_provider_manager.h"
#include "social/guild_hostile_data_manager.h"

namespace kage {

void DataProviderManager::Reset() { NOT_BUILT(); }

bool GuildHostileDataManager::CheckHostileStateByGuid(int64_t) {
    NOT_BUILT();
    return false;
}

bool GuildHostileDataManager::CheckToKillStateByGuid(int64_t) {
    NOT_BUILT();
    return false;
}

void GuildHostileDataManager::UpdateToKillData(std::string_view) { NOT_BUILT(); }

void GuildHostileDataManager::UpdateHostileData(std::string_view) { NOT_BUILT(); }

void GuildHostileDataManager::ClearData() { NOT_BUILT(); }

}  // namespace kage
