// A QR code, drawn into a grid of a chosen size.
#pragma once

#include <string_view>
#include <vector>

#include "base/annotations.h"

namespace kage {

// The symbol is scaled by a whole number and centred, inside its quiet zone. A grid too small for that grows.
class NO_SCRIPT QrMatrix {
public:
    // Throws Error for a text that is empty or too long, and for a size that no texture can have.
    QrMatrix(std::string_view text, int width, int height);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    // Row 0 is the top.
    bool IsSet(int column, int row) const { return mCells.at(row * mWidth + column); }

private:
    int mWidth;
    int mHeight;
    std::vector<bool> mCells;
};

}  // namespace kage
