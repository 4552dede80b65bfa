#include "base/not_built.h"

#include "social/chat_local_data_manager.h"
#include "social/data_provider_manager.h"
#include "social/guild_data_provider.h"
#include "social/guild_hostile_data_manager.h"
#include "social/mutual_system.h"

namespace kage {

List<Shared<GuildBuildDataInfo>> GuildDataProvider::GetGuildBuildDataList() {
    NOT_BUILT();
    return {};
}

void ChatLocalDataManager::DeleteAllChatMessage(std::string_view) { NOT_BUILT(); }

void MutualSystem::RegistCallback(Shared<GameReceiver>, bool) { NOT_BUILT(); }

void MutualSystem::UnregistCallback(Shared<GameReceiver>) { NOT_BUILT(); }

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
