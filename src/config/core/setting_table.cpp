/*
 * Adapts SettingData's static look-up to the SettingTableService interface. The one adapter object
 * is built at the first call and holds no rows itself.
 */
#include "config/core/setting_table.h"

#include "app/core/services/setting_table.h"
#include "config/core/setting_data.h"

namespace kage {
namespace {

class SettingDataTable final : public SettingTableService {
public:
    Shared<SettingInfo> GetInfoByID(int id) const override { return SettingData::GetInfoByID(id); }
};

}  // namespace

SettingTableService& SettingTable() {
    static SettingDataTable table;
    return table;
}

}  // namespace kage
