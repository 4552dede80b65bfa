// The setting table as the tier below the tables' sees it.
#pragma once

namespace kage {

class SettingTableService;

// Reads SettingData's rows at each call.
SettingTableService& SettingTable();

}  // namespace kage
