// Reading the whole numbers of the player's records for the combat screen, where a flag column counts as a number too.
#pragma once

#include <cstdint>
#include <optional>

#include "net/model/game_record.h"
#include "net/model/record_cells.h"
#include "net/transport/var.h"

namespace kage::records {

// The cell as a number, whatever its integer width, a flag as 0 or 1; 0 for a missing cell or one of another kind.
inline int64_t WholeCell(const GameRecord& record, int row, int col) {
    if (const std::optional<int64_t> whole = ::kage::WholeCell(record, row, col)) return *whole;
    Var cell;
    return record.GetValue(row, col, cell) && cell.Type() == VarType::Bool && cell.GetBool() ? 1 : 0;
}

}  // namespace kage::records
