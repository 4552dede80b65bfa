/*
 * Declares how the white_eye table fills a map keyed by ID and serves rows from it, the first
 * lookup triggering the load.
 */
#include "config/combat/white_eye_data.h"

#include "config/core/table.h"

namespace kage {

using namespace cells;

const StagedTable<WhiteEyeData> kStaged;

void WhiteEyeData::Declare(Table& table) const {
    table.File<WhiteEyeInfo>("white_eye")
        .Column(&WhiteEyeInfo::ID, "ID")
        .Column(&WhiteEyeInfo::PicName, "PicName")
        .Column(&WhiteEyeInfo::TargetPos, "TargetPos", Vector2Of())
        .Into(mWhiteInfoDic, &WhiteEyeInfo::ID, OnRepeat::LogError("日志：(策划) white_eye.xml ID repeat!"))
        .MarksAfter(mInited);
}

Shared<WhiteEyeInfo> WhiteEyeData::GetWhiteEyeInfo(int id) {
    // Has to precede the lookup, because loading is what fills the map.
    LoadOnQuery<WhiteEyeData>(mInited);
    return mWhiteInfoDic.Get(id);
}

}  // namespace kage
