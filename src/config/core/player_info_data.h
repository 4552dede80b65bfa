// The name, resource and portrait of each job.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

struct PlayerInfoItem {
    // The row's key in mDataDic, kept as text.
    std::string JobId;
    std::string Name;
    std::string Resources;
    std::string PhotoPath;
};

class PlayerInfoData : public IConfigData {
public:
    // The id may be absent, so callers need not test for one, but they must test the result.
    static Shared<PlayerInfoItem> GetPlayInfoItem(std::optional<std::string_view> id);

    // Of rows with the same id, the last one read stays.
    static inline RowMap<std::string, PlayerInfoItem> mDataDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
