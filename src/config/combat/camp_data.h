// Which camps, and which forces, are hostile, friendly or neutral to one another.
#pragma once

#include "common/game_define.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

class CampData : public IConfigData {
public:
    static Shared<GameDefine::Camp> GetCampData(int campId);
    static Shared<GameDefine::Force> GetForceData(int forceId);

    static inline RowMap<int, GameDefine::Camp> mCampDataDic;
    static inline RowMap<int, GameDefine::Force> mForceDataDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
