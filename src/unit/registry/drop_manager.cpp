/*
 * Copies rows of the drop record into RecordList as the record system reports them, between Init
 * and UnInit. Rows are found again by position, so the list has to keep the record's order.
 */
#include "unit/registry/drop_manager.h"

#include "net/model/game_obj.h"
#include "net/model/game_record.h"
#include "net/model/record_system.h"
#include "net/model/table_system.h"
#include "unit/registry/local_player.h"

namespace kage {

void DropManager::Init() {
    // A new scene starts the mirror afresh: removals go by row index, which old entries would shift.
    RecordList.Clear();
    RecordSystem::RegistRecordCallback(TableDefine::DropTable, Listener<IRecord>(this), RecordSystem::SELF_FLAG);
}

void DropManager::UnInit() {
    RecordSystem::UnRegistRecordCallback(TableDefine::DropTable, Listener<IRecord>(this), RecordSystem::SELF_FLAG);
}

// Reads rows nRow up to nRow + nRows - 1, column 0 as the id and column 1 as the count: nRow 2
// with nRows 3 reads rows 2, 3 and 4.
void DropManager::on_record_add_row(const std::string& name, int nRow, int nRows) {
    mPlayer = LocalPlayerData();
    if (!mPlayer) return;
    if (!record) record = mPlayer->GetGameRecordByName(name);
    for (int row = nRow; row < nRow + nRows; ++row) {
        const Shared<DropItem> item = MakeShared<DropItem>();
        item->itemId = mPlayer->QueryRecordInt64(name, row, 0);
        item->num = mPlayer->QueryRecordInt64(name, row, 1);
        RecordList.Add(item);
    }
}

void DropManager::on_record_remove_row(const std::string&, int nRow) {
    if (RecordList.HasIndex(nRow) && RecordList[nRow]) RecordList.RemoveAt(nRow);
}

void DropManager::on_record_clear(const std::string&) { RecordList.Clear(); }

}  // namespace kage
