/*
 * Keeps lists of items in step with the rows of the local player's record tables. RecordSystem
 * calls the on_record methods with row numbers only, and the values are then read from the
 * player's object. PlayerRecordReader finds the player through the current client and is the one
 * reader of its record name; RecordBase asks the unit manager and is one listener among others.
 * QueryData fills the list, and later notices insert, remove or refresh single items, which relies
 * on an item's index being its row.
 */
#include "net/model/record.h"

#include "common/interfaces/i_unit_object_manager.h"
#include "common/log_manager.h"
#include "engine/core/installed.h"
#include "net/model/game_client.h"
#include "net/model/game_receiver.h"
#include "net/model/game_scene_obj.h"
#include "net/model/record_system.h"
#include "net/model/recv_packet.h"

namespace kage {
namespace {

// The session's client is the one that the newest receiver fills.
Shared<GameClient> CurrentClient() {
    return RecvPacket::m_receiver ? RecvPacket::m_receiver->GetGameClient() : nullptr;
}

}  // namespace

PlayerRecordReader::PlayerRecordReader(std::string recordName, bool followsPlayer)
    : ARecord(std::move(recordName)), role(followsPlayer) {
    // Uses the member, because the parameter has been moved from. With followsPlayer false the
    // reader still registers, but Player() is null, so the notices change nothing and QueryData
    // returns 0.
    RecordSystem::RegistRecordDataCallBack(m_recordName, this);
}

Shared<GameSceneObj> PlayerRecordReader::Player() const {
    return role && CurrentClient() ? CurrentClient()->GetCurrentPlayer() : nullptr;
}

// Compares id texts, so a table of the same name that belongs to another object is passed over.
bool PlayerRecordReader::Follows(std::string_view owner) const {
    return CurrentClient() && owner == CurrentClient()->GetPlayerIdent().ToString();
}

int PlayerRecordReader::QueryData() {
    Clear();
    const int rows = Player() ? Player()->GetRecordRows(m_recordName) : 0;
    // Takes the same path as a live notice, so a table of 3 rows gives the callbacks three ADDs.
    // The count is a local and can be returned even if a callback has dropped the reader.
    on_record_add_row(m_recordName, 0, rows);
    return rows;
}

void PlayerRecordReader::Destory() {
    Clear();
    RecordSystem::UnRegistRecordDataCallBack(m_recordName);
}

void PlayerRecordReader::on_record_add_row(const std::string& strRecordName, int nRow, int nRows) {
    const Shared<GameSceneObj> player = Player();
    if (!player) return;
    // The table already holds the new rows when the notice comes, so its count is the limit. With
    // 4 rows, a notice of 3 rows from row 2 adds rows 2 and 3 and logs row 4.
    const int rows = player->GetRecordRows(m_recordName);
    // A callback may drop the binding.
    const Ref<ARecord> self = this;
    for (int row = nRow; self && row < nRow + nRows; ++row) {
        if (row >= 0 && row < rows) {
            AddItem(row, *player);
        } else {
            LogManager::LogWarning("on_record_add_row ：： RecordName = ", strRecordName, " ，Index =  ", row,
                                   " ，But Length only = ", rows);
        }
    }
}

void PlayerRecordReader::on_record_remove_row(const std::string& strRecordName, int nRow) {
    if (!Player()) return;
    const int rowsLeft = Player()->GetRecordRows(strRecordName);
    // The table has already lost the row, so the limit is one above what is left: when the last of
    // 5 rows goes, nRow is 4 and rowsLeft is 4, and the row must still pass.
    if (CheckRow("on_record_remove_row", nRow, rowsLeft, rowsLeft + 1)) RemoveItem(nRow);
}

void PlayerRecordReader::on_record_single_grid(const std::string&, int nRow, int) {
    const Shared<GameSceneObj> player = Player();
    if (!player) return;
    const int rows = player->GetRecordRows(m_recordName);
    if (CheckRow("on_record_single_grid", nRow, rows, rows)) UpdateItem(nRow, *player);
}

// A row must exist both in the server's table and in the item list, which is shorter if QueryData
// has not run yet. The log gives the length of the side that failed: row 3 with a limit of 5 and 2
// items reports the client's 2.
bool PlayerRecordReader::CheckRow(std::string_view operation, int row, int serverRows, int rowLimit) const {
    const bool onServer = row >= 0 && row < rowLimit;
    if (onServer && row < ItemCount()) return true;
    LogManager::LogWarning(operation, " ：： RecordName = ", m_recordName,
                           onServer ? "Clinet List Length =  " : "Server List Length =  ",
                           onServer ? ItemCount() : serverRows, " but Server send RemoveAt ", row);
    return false;
}

RecordBase::RecordBase(std::string name, DelegateFunction callFunction)
    : m_recordName(std::move(name)), m_callFunction(std::move(callFunction)) {
    // Before there is a player the listener waits under the flag itself, until
    // RecordSystem::ReplaceSelfFlagIdent moves it to the player's id.
    RecordSystem::RegistRecordCallback(m_recordName, this, RecordSystem::SELF_FLAG);
}

// Null once m_data is gone, so a handler that has got a player may use m_data without a test of
// its own.
Shared<GameSceneObj> RecordBase::Player() const {
    // The wire's own programs have no root to install a player.
    if (!m_data) return nullptr;
    return IUnitObjectManager::PlayerDataIfInstalled();
}

void RecordBase::Clear() {
    if (m_data) m_data->Clear();
}

int RecordBase::QueryData() {
    Clear();
    const int rows = Player() ? Player()->GetRecordRows(m_recordName) : 0;
    const Ref<RecordBase> self = this;
    // Adds row by row, so the callback runs once for each row; `self` ends the loop if a callback
    // drops this object.
    for (int row = 0; self && row < rows; ++row) on_record_add_row(m_recordName, row, 1);
    return rows;
}

void RecordBase::Destroy() {
    // Must come before the name is cleared, since the name is the key that the listener is found
    // by.
    RecordSystem::UnRegistRecordCallback(m_recordName, this, RecordSystem::SELF_FLAG);
    Clear();
    m_recordName.clear();
    m_data = nullptr;
    m_callFunction = nullptr;
}

void RecordBase::on_record_table(int nRecordCount) {
    LogManager::LogWarning("RecordBase on_record_table:", nRecordCount);
}

void RecordBase::on_record_add_row(const std::string& strRecordName, int nRow, int nRows) {
    LogManager::LogWarning("RecordBase on_record_add_row:", strRecordName, "   ", nRow, "    ", nRows);
    const Shared<GameSceneObj> player = Player();
    if (!player) return;
    // Clamps the range to the rows that exist: nRow -1 with nRows 3 reads rows 0 and 1. The
    // callback then runs once for the whole range, even if no row was left to add.
    for (int row = std::max(nRow, 0); row < std::min(nRow + nRows, player->GetRecordRows(m_recordName)); ++row) {
        const Any item = GetDataItem();
        ReadItemData(row, item, player);
        // Insert takes no index past the end of the list, so row 5 goes to index 2 while the list
        // has only 2 items.
        m_data->Insert(std::min(row, m_data->Count()), item);
    }
    m_callFunction(this);
}

void RecordBase::on_record_remove_row(const std::string& strRecordName, int nRow) {
    if (!Player()) return;
    if (nRow <= Player()->GetRecordRows(strRecordName) && m_data->HasIndex(nRow)) m_data->RemoveAt(nRow);
    m_callFunction(this);
}

void RecordBase::on_record_remove_row_before(const std::string&, int) {
    // The row's item is still in the list here, so the callback can look at it a last time.
    if (Player()) m_callFunction(this);
}

void RecordBase::on_record_single_grid(const std::string&, int nRow, int) {
    if (!Player() || nRow > Player()->GetRecordRows(m_recordName) || !m_data->HasIndex(nRow)) return;
    ReadItemData(nRow, m_data->Get(nRow), Player());
    m_callFunction(this);
}

// Needs no player, unlike the other changes: the list is emptied and the callback runs either way.
void RecordBase::on_record_clear(const std::string&) {
    Clear();
    m_callFunction(this);
}

}  // namespace kage
