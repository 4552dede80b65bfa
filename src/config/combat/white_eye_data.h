// The pictures of the white-eye game, and the spot to find in each. The table loads at its first query.
#pragma once

#include <string>

#include "base/math.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

struct WhiteEyeInfo {
    int ID = 0;
    std::string PicName;
    Vector2 TargetPos;
};

class WhiteEyeData : public IConfigData {
public:
    static Shared<WhiteEyeInfo> GetWhiteEyeInfo(int id);

    static inline RowMap<int, WhiteEyeInfo> mWhiteInfoDic;
    static inline bool mInited = false;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
