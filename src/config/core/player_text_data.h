// The texts that describe each playable job.
#pragma once

#include <string>
#include <string_view>

#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

struct PlayerTextItem {
    // The key of the row, and the value that GetPlayTextItem looks for.
    std::string JobId;
    std::string JobName;
    std::string JobNameE;
    std::string JobWeapon;
    std::string JobAdvance;
    // Comes from Text6, while JobCha below comes from Text5, so the order of the fields is not
    // that of the columns.
    std::string JobStyle;
    std::string JobCha;
    std::string JobInfo;
    int JobHard = 0;
    std::string JobPropPath;
};

class PlayerTextData : public IConfigData {
public:
    // Gives an empty pointer for an unknown id.
    static Shared<PlayerTextItem> GetPlayTextItem(std::string_view id);

    static inline RowMap<std::string, PlayerTextItem> mDataDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
