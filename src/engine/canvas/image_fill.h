// How a filled image grows from nothing to its whole picture.
#pragma once

namespace kage {

enum class FillMethod { Horizontal, Vertical, Radial };

// The edge that a straight fill grows from (Left and Bottom, or Right and Top, mean the same there), or the direction
// in which the hand of a radial fill starts.
enum class FillOrigin { Bottom, Right, Top, Left };

}  // namespace kage
