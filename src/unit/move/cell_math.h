// The arithmetic of square cells, safe for any coordinate.
#pragma once

#include <cmath>

namespace kage {

struct CellMath {
    // ⌊value ÷ size⌋, held to ±10⁹ so that a far, infinite or NaN coordinate still names a cell (a far one).
    static int FloorDiv(float value, float size) {
        const double cell = std::floor(static_cast<double>(value) / size);
        if (cell < 1e9) return cell > -1e9 ? static_cast<int>(cell) : -1000000000;
        return 1000000000;
    }
    // The key of a cell in the dynamic tables.
    static int Key(int row, int col) { return row * 10000 + col; }
};

}  // namespace kage
