/*
 * Loads the experience per level, the level breaks and the losejump suggestions, and answers
 * queries on them. LevelData only reads what has been loaded, while the LoseJumpData queries call
 * CheckInited first, which loads on demand.
 */
#include "config/world/level_data.h"

#include "config/core/table.h"

namespace kage {

using namespace cells;

const StagedTable<LevelData> kStagedLevels;
const StagedTable<LoseJumpData> kStagedJumps;

void LevelData::Declare(Table& table) const {
    // A level is known by its place, so a bad cell must not be left out: that would shift all the levels after it.
    table.File("level")
        .Each([](const Shared<NoRow>&, const BinXmlNode& node) {
            // The slot is added before the cell is read, so if the strict read throws, -1 stays in
            // its place.
            int64_t& experience = mLevelList.Add(-1);
            experience = ReadStrictly<int64_t>(node.GetStringValue("UpgradeExp"));
        })
        .Empties(mLevelList);
    table.File<LevelBreak>("level_break")
        .Column(&LevelBreak::level, "Level")
        .Column(&LevelBreak::training, "Training")
        .Column(&LevelBreak::max_ratio, "MaxRatio")
        .Into(mLevelBreak, &LevelBreak::level, OnRepeat::Reject);
}

// Level lv sits at index lv - 1. With three entries, levels 1 and 2 give entries 0 and 1, and
// level 3 gives -1.
int64_t LevelData::GetExpByLevel(int lv) { return lv >= 1 && lv < mLevelList.Count() ? mLevelList[lv - 1] : -1; }

Shared<LevelBreak> LevelData::GetLevelBreak(int level) { return mLevelBreak.Get(level); }

void LoseJumpData::Declare(Table& table) const {
    table.File<LoseJumpItem>("losejump")
        .Column(&LoseJumpItem::id, "id")
        .Column(&LoseJumpItem::type, "type")
        .Column(&LoseJumpItem::des, "des")
        .Column(&LoseJumpItem::limitlv, "limitlv")
        .Column(&LoseJumpItem::photo, "photo")
        .Into(mConfigDic, &LoseJumpItem::id, OnRepeat::Replace)
        .MarksAfter(mInited);
}

void LoseJumpData::CheckInited() { LoadOnQuery<LoseJumpData>(mInited); }

Shared<LoseJumpItem> LoseJumpData::GetItem(int id) {
    CheckInited();
    return mConfigDic.Get(id);
}

RowList<LoseJumpItem> LoseJumpData::GetItemsByLevel(int level) {
    CheckInited();
    // The limit is inclusive: limitlv 30 is offered from level 30 on.
    return RowsWhere(mConfigDic, [=](const LoseJumpItem& item) { return item.limitlv <= level; });
}

}  // namespace kage
