// The cells of a server record as numbers, whatever width the server declared a column at: a key column of 32 bits
// and a level of 8 bits sit beside 64-bit ids in the same record.
#pragma once

#include <cstdint>
#include <optional>

namespace kage {

class GameRecord;

// A whole number of any width, or none for a missing cell or one that holds something else.
std::optional<int64_t> WholeCell(const GameRecord& record, int row, int col);
// A float or double, or a whole number as a float; none for a missing cell or one that holds something else.
std::optional<float> RealCell(const GameRecord& record, int row, int col);

}  // namespace kage
