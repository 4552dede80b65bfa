// Reading the whole numbers of the player's records, whose columns the server declares at whatever width it keeps
// them: a key column of 32 bits and a level of 8 bits sit beside 64-bit skill ids in the same record.
#pragma once

#include <cstdint>

#include "net/model/game_record.h"
#include "net/transport/var.h"

namespace kage::records {

// The cell as a number, whatever its integer width; 0 for a missing cell or one of another kind.
inline int64_t WholeCell(const GameRecord& record, int row, int col) {
    Var cell;
    if (!record.GetValue(row, col, cell)) return 0;
    switch (cell.Type()) {
        case VarType::Bool:
            return cell.GetBool() ? 1 : 0;
        case VarType::Byte:
            return cell.GetByte();
        case VarType::Word:
            return cell.GetWord();
        case VarType::Int:
        case VarType::Int64:
            return cell.GetInt64();
        default:
            return 0;
    }
}

}  // namespace kage::records
