/*
 * Declares the table of jobs and looks up its rows by job id. Loading fills the static map that
 * the getter reads.
 */
#include "config/core/player_info_data.h"

#include "config/core/table.h"

namespace kage {

const StagedTable<PlayerInfoData> kStaged;

void PlayerInfoData::Declare(Table& table) const {
    table.File<PlayerInfoItem>("playerinfo")
        .Column(&PlayerInfoItem::JobId, "ID")
        .Column(&PlayerInfoItem::Name, "Name")
        .Column(&PlayerInfoItem::Resources, "Resources")
        .Column(&PlayerInfoItem::PhotoPath, "Photo")
        .Into(mDataDic, &PlayerInfoItem::JobId, OnRepeat::Replace);
}

// No id is answered like an unknown one, with an empty pointer, and the map is not searched.
Shared<PlayerInfoItem> PlayerInfoData::GetPlayInfoItem(std::optional<std::string_view> id) {
    return id ? mDataDic.Get(*id) : nullptr;
}

}  // namespace kage
