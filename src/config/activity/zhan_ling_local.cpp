/*
 * Compares the local player's battle-pass level with the one kept in the player prefs. Init parses
 * the stored JSON into ZhanLingLocalList, updates the records that bear the role's name or adds
 * one, and saves the whole list again, so that the records of other roles survive.
 */
#include "config/activity/zhan_ling_local.h"

#include "base/json.h"
#include "base/log.h"
#include "common/interfaces/i_gui_manager.h"
#include "common/interfaces/i_unit_object_manager.h"
#include "common/player_prefs_manager.h"
#include "common/ui_panel_id_define.h"
#include "engine/core/installed.h"
#include "net/model/game_scene_obj.h"

namespace kage {
namespace {

RowList<ZhanLingLocalItem> FromJson(std::string_view text) {
    const std::optional<Json> stored = Json::Parse(text);
    if (!stored || !stored->IsArray()) {
        // Init carries on with the empty list, so its save replaces the unreadable text with a
        // record of the current role alone.
        Log::Error("the stored battle-pass levels cannot be read, and are forgotten");
        return {};
    }
    RowList<ZhanLingLocalItem> records;
    for (const Json& record : stored->Items()) {
        if (!record.IsObject()) continue;
        records.Add(MakeShared<ZhanLingLocalItem>(
            ZhanLingLocalItem{record["roleName"].AsText(), record["roleZLLevel"].AsInt()}));
    }
    return records;
}

std::string ToJson(const RowList<ZhanLingLocalItem>& records) {
    Json stored = Json::Array();
    for (const auto& record : records) {
        stored.Add(Json::Object({{"roleName", record->roleName}, {"roleZLLevel", record->roleZLLevel}}));
    }
    return stored.Dump();
}

}  // namespace

void ZhanLingLocal::Init(const Any&) {
    const Shared<GameObj> player = IUnitObjectManager::PlayerDataIfInstalled();
    if (!player) return;
    const ZhanLingLocalItem current{player->QueryPropString("Name"), player->QueryPropInt("ZhanlingLevel")};

    const std::string stored = PlayerPrefsManager::Instance()->ZhanLingLevel();
    RowList<ZhanLingLocalItem> ofThisRole;
    if (!stored.empty()) {
        ZhanLingLocalList = FromJson(stored);
        ofThisRole = RowsWith(ZhanLingLocalList, &ZhanLingLocalItem::roleName, current.roleName);
    }
    // A role seen for the first time is stored with its present level. ofThisRole stays empty, so
    // no panel opens for it.
    if (ofThisRole.IsEmpty()) ZhanLingLocalList.Add(MakeShared<ZhanLingLocalItem>(current));
    for (const Shared<ZhanLingLocalItem>& record : ofThisRole) {
        // Writes the new level and compares the old one: 4 stored against 5 now opens the panel, 5
        // against 5 does not. A drop counts as a change too.
        if (std::exchange(record->roleZLLevel, current.roleZLLevel) == current.roleZLLevel) continue;
        // The record is already updated here, so a change met without a GUI manager is not
        // announced later.
        if (Installed<IGUIManager>::IsInstalled()) {
            IGUIManager& panels = Installed<IGUIManager>::Get();
            panels.CreateView(panels.PanelName(UIPanelIDDefine::ZhanlingUpPanel), true);
        }
    }
    PlayerPrefsManager::Instance()->SetZhanLingLevel(ToJson(ZhanLingLocalList));
}

}  // namespace kage
