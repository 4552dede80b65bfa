// The nine places where content can sit in a larger rectangle.
#pragma once

#include "base/math.h"

namespace kage {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The share of the spare room that goes to the left of the content (x) and above it (y).
inline Vector2 LeadingShare(Alignment alignment) {
    const int place = static_cast<int>(alignment);
    return {place % 3 * 0.5f, place / 3 * 0.5f};
}

}  // namespace kage
