/*
 * Maps the numbered text columns of the job table to named fields and finds a row by job id. The
 * static map is filled by loading and read by the getter.
 */
#include "config/core/player_text_data.h"

#include "config/core/table.h"

namespace kage {

using namespace cells;

const StagedTable<PlayerTextData> kStaged;

void PlayerTextData::Declare(Table& table) const {
    // The columns are not in field order: JobStyle takes Text6 and JobCha takes Text5. Text8 alone
    // is read as a number.
    table.File<PlayerTextItem>("playertext")
        .Column(&PlayerTextItem::JobId, "ID")
        .Column(&PlayerTextItem::JobName, "Text1")
        .Column(&PlayerTextItem::JobNameE, "Text2")
        .Column(&PlayerTextItem::JobWeapon, "Text3")
        .Column(&PlayerTextItem::JobAdvance, "Text4")
        .Column(&PlayerTextItem::JobStyle, "Text6")
        .Column(&PlayerTextItem::JobCha, "Text5")
        .Column(&PlayerTextItem::JobInfo, "Text7")
        .Column(&PlayerTextItem::JobHard, "Text8", Strict<int>())
        .Column(&PlayerTextItem::JobPropPath, "Text9")
        .Into(mDataDic, &PlayerTextItem::JobId, OnRepeat::Replace);
}

Shared<PlayerTextItem> PlayerTextData::GetPlayTextItem(std::string_view id) { return mDataDic.Get(id); }

}  // namespace kage
