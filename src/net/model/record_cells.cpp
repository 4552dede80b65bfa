/*
 * Reads a cell by the type that it holds, not by one the caller expects. RealCell handles the two
 * real types itself and leaves the rest to WholeCell, so both agree on what counts as a whole
 * number.
 */
#include "net/model/record_cells.h"

#include "net/model/game_record.h"
#include "net/transport/var.h"

namespace kage {

std::optional<int64_t> WholeCell(const GameRecord& record, int row, int col) {
    Var cell;
    if (!record.GetValue(row, col, cell)) return std::nullopt;
    switch (cell.Type()) {
        case VarType::Byte:
            return cell.GetByte();
        case VarType::Word:
            return cell.GetWord();
        case VarType::Int:
        case VarType::Int64:
            // Int and Int64 share this getter, as the result is 64 bits wide anyway.
            return cell.GetInt64();
        default:
            return std::nullopt;
    }
}

std::optional<float> RealCell(const GameRecord& record, int row, int col) {
    Var cell;
    if (!record.GetValue(row, col, cell)) return std::nullopt;
    switch (cell.Type()) {
        case VarType::Float:
            return cell.GetFloat();
        case VarType::Double:
            return static_cast<float>(cell.GetDouble());
        default: {
            const std::optional<int64_t> whole = WholeCell(record, row, col);
            // A float holds whole numbers exactly only up to 16777216, so 16777217 comes back as
            // 16777216; ids belong in WholeCell.
            return whole ? std::optional<float>(static_cast<float>(*whole)) : std::nullopt;
        }
    }
}

}  // namespace kage
