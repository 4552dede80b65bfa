// The setting table, for the tier below the tables': SettingData (config/core/setting_data.h) implements it.
#pragma once

#include "base/annotations.h"
#include "base/shared.h"
#include "common/setting_info.h"

namespace kage {

class NO_SCRIPT ISettingData {
public:
    // Its GetInfoByID: the row of that id, or nothing.
    virtual Shared<SettingInfo> InfoByID(int id) const = 0;

protected:
    ~ISettingData() = default;
};

}  // namespace kage
