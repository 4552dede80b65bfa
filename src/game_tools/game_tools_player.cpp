/*
 * Answers questions about the local player and the scenes, from the configuration tables and the
 * properties the server has sent. The player exists in two forms, the object in the scene and its
 * data, and each can be absent, so callers check the form they need. Most queries fall back to
 * false or an empty text when the player or the row is missing.
 */
#include "base/numbers.h"
#include "base/text.h"
#include "common/client_const_define.h"
#include "common/client_event_manager.h"
#include "common/log_manager.h"
#include "config/core/create_role_data.h"
#include "config/core/game_data.h"
#include "config/core/text_data.h"
#include "config/world/un_lock_data.h"
#include "game_tools/formula.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "net/model/role_prop_query_mgr.h"
#include "net/transport/var.h"
#include "scene/game_scene_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {
namespace {

// Compared directly with lockType from the table, so the order fixes the numbers 0 to 3 and must
// stay.
enum LockKind { kLevelLock, kGuideLock, kQuestLock, kNoLock };

bool IsOpenWorld(SceneMode mode) {
    return mode == SceneMode::NormalScene || mode == SceneMode::SouthBaseArea || mode == SceneMode::Quelto;
}

// The row id is the two numbers written side by side: job 2 and sex 1 give 21.
Shared<CreateRoleItem> RoleRow(int job, int sex) { return CreateRoleData::GetItemByID(IntOr(JoinedText(job, sex))); }

std::string NumberText(const GameObj& object, std::string_view property) {
    // Each property must be read by the query for its own type. Types that are not numbers count
    // as "0", so a formula always gets something it can calculate with.
    switch (object.GetPropType(property)) {
        case VarType::Bool:
            return object.QueryPropBool(property) ? "1" : "0";
        case VarType::Byte:
            return TextOf(object.QueryPropByte(property));
        case VarType::Word:
            return TextOf(object.QueryPropWord(property));
        case VarType::Int:
            return TextOf(object.QueryPropInt(property));
        case VarType::Int64:
            return TextOf(object.QueryPropInt64(property));
        case VarType::Float:
            return TextOf(object.QueryPropFloat(property));
        case VarType::Double:
            return TextOf(object.QueryPropDouble(property));
        default:
            return "0";
    }
}

}  // namespace

bool GameTools::IsBigWorldScene() { return IsOpenWorld(GameSceneManager::Instance()->SceneModel()); }

bool GameTools::SceneIsBigWorld(int sceneId) {
    const auto scene = GameData::GetSceneInfo(sceneId);
    return scene && IsOpenWorld(static_cast<SceneMode>(scene->SceneType));
}

bool GameTools::IsSameScene(int sceneId, int otherSceneId) {
    const auto scene = GameData::GetSceneInfo(sceneId);
    const auto other = GameData::GetSceneInfo(otherSceneId);
    // Copies of a map share a main id. An unknown scene matches nothing, not even itself.
    return scene && other && scene->mMainID == other->mMainID;
}

int GameTools::DiffCopyOpenLevel() {
    static std::optional<int> level;
    // Only a successful read is kept, so a call made before the table is ready returns 0 and the
    // next call tries again. Once read, the level stays for the rest of the run.
    if (!level) level = TryParseInt(GameData::GetGameData("DiffCopyOpenLevel").value_or(""));
    return level.value_or(0);
}

bool GameTools::CheckRoleObjectValidate() { return static_cast<bool>(LocalPlayer()); }
bool GameTools::CheckRoleDataValidate() { return static_cast<bool>(LocalPlayerData()); }

bool GameTools::IsRoleCaptain() {
    const auto player = LocalPlayerData();
    return player &&
           player->QueryPropInt64(ClientConstDefine::LeaderID) == player->QueryPropInt64(ClientConstDefine::RGuid);
}

std::string GameTools::GetPlayerModel(int job, int sex) {
    const Shared<CreateRoleItem> row = RoleRow(job, sex);
    return row ? row->Model : "";
}

std::string GameTools::GetPlayerHeadIcon(int job, int sex) {
    const Shared<CreateRoleItem> row = RoleRow(job, sex);
    return row ? row->HeadIcon : "";
}

// True means open. An unknown id counts as locked, and the second argument has no effect.
bool GameTools::GetLockState(int lockId, bool) {
    const Shared<UnLockItemData> lock = UnLockData::GetUnLockItemDataByUnLockId(lockId);
    if (!lock) return false;
    switch (lock->lockType) {
        case kLevelLock:
            // Checked before the level is asked for, since without a player there is none to
            // compare.
            if (!LocalPlayer()) return false;
            if (RolePropQueryMgr::Level() >= lock->level) return true;
            // A failed level check also shows the player a tip, so this is no method to call every
            // frame.
            ClientEventManager::Instance()->DispatchEvent(ClientEventDefine::TipsPanel_ShowTip,
                                                          Format(TextData::GetText(lock->des), 1));
            return false;
        case kGuideLock:
            LogManager::LogError("GetLockState: only the scripts can read a guide lock");
            return false;
        case kQuestLock:
            LogManager::LogError("GetLockState: only the scripts can read a quest lock");
            return false;
        default:
            // Kinds beyond the listed ones count as locked.
            return lock->lockType == kNoLock;
    }
}

void GameTools::CanDecCapital(int64_t value, GameDefine::CapitalType type, DecCapitalCallback cb) {
    constexpr int kAmountColumn = 2;
    if (!cb) return;
    const auto player = LocalPlayerData();
    // The callback runs once, before this method returns, and gets false when the player or the
    // record is missing. The record is looked up first, so that the amount is read only from one
    // that exists. The currency type doubles as the row number; an amount equal to the value is
    // enough.
    cb(player && player->FindRecord(ClientConstDefine::CapitalRecord) &&
           player->QueryRecordInt64(ClientConstDefine::CapitalRecord, type, kAmountColumn) >= value,
       type);
}

std::string GameTools::FormatFormula(std::string_view formula, Shared<Map<std::string, std::string>> customParam) {
    const auto player = LocalPlayerData();
    if (!player) return {};
    // The lambda borrows the player, so it is valid only during this call. Without custom
    // parameters an empty map stands in, and names are then left to the player's properties.
    return FillFormula(formula, customParam ? *customParam : Map<std::string, std::string>(),
                       [&](std::string_view property) { return NumberText(*player, property); });
}

}  // namespace kage
