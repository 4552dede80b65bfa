// The cells of the server records that the buff component reads, as numbers, and the server clock that their end
// times count from.
#pragma once

#include <cstdint>
#include <optional>

namespace kage {

class GameRecord;

// A whole number of any width, or none for a missing cell or one that holds something else.
std::optional<int64_t> WholeCell(const GameRecord& record, int row, int col);
// A float or double, or a whole number as a float; none for a missing cell or one that holds something else.
std::optional<float> RealCell(const GameRecord& record, int row, int col);
// Whether the server's clock is known yet; until then no end time can be counted from.
bool ServerTimeKnown();
// The server's millisecond clock; 0 while there is no time sync.
int64_t ServerNowMs();

}  // namespace kage
