#include "social/guild_hostile_data_manager.h"

#include "base/numbers.h"
#include "base/text.h"
#include "engine/core/installed.h"
#include "ui/hud/hud_manager.h"

namespace kage {

namespace {

const InstalledForGood<GuildHostileDataManager> gInstalled;

}  // namespace
namespace {

// A piece that is empty or no number names no guild; taken as guild 0 it would make every guild-less player hostile.
void Replace(List<int64_t>& list, std::string_view dataStr) {
    list.Clear();
    for (const std::string& piece : Split(dataStr, ',', EmptyPieces::Drop)) {
        if (const std::optional<int64_t> guid = TryParseInt64(piece)) list.Add(*guid);
    }
    if (const Ref<HUDManager> huds = HUDManager::Instance()) huds->ResetAllHudInfomation();
}

}  // namespace

void GuildHostileDataManager::UpdateToKillData(std::string_view dataStr) { Replace(mToKillData, dataStr); }

void GuildHostileDataManager::UpdateHostileData(std::string_view dataStr) { Replace(mHostileData, dataStr); }

void GuildHostileDataManager::ClearData() {
    mHostileData.Clear();
    mToKillData.Clear();
}

bool GuildHostileDataManager::CheckHostileStateByGuid(int64_t guildGuid) { return mHostileData.Contains(guildGuid); }

bool GuildHostileDataManager::CheckToKillStateByGuid(int64_t guildGuid) { return mToKillData.Contains(guildGuid); }

}  // namespace kage
