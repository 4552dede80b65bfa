// Reads a record table of the local player's server object.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/model/game_obj.h"

namespace kage {

// Without a player, a server object or such a table, it has no rows.
class NO_SCRIPT PlayerRecord {
public:
    // `name` must outlive the reader.
    explicit PlayerRecord(std::string_view name);

    int Rows() const { return mOwner ? mOwner->GetRecordRows(mName) : 0; }
    bool HasRow(int row) const { return row >= 0 && row < Rows(); }
    // The first row whose cell in that column is the id, or -1.
    int Find(int64_t id, int col = 0) const;

    // These need a row that exists.
    uint8_t Byte(int row, int col) const { return mOwner->QueryRecordByte(mName, row, col); }
    int16_t Word(int row, int col) const { return mOwner->QueryRecordWord(mName, row, col); }
    int Int(int row, int col) const { return mOwner->QueryRecordInt(mName, row, col); }
    int64_t Int64(int row, int col) const { return mOwner->QueryRecordInt64(mName, row, col); }
    float Float(int row, int col) const { return mOwner->QueryRecordFloat(mName, row, col); }
    std::string Text(int row, int col) const { return mOwner->QueryRecordString(mName, row, col); }

private:
    Shared<GameObj> mOwner;
    std::string_view mName;
};

}  // namespace kage
