// Placing a pointer inside a rectangle so that it stays on screen, for the pointers to jump points and to units.
#pragma once

#include <optional>

#include "base/math.h"

namespace kage {

// `local` kept inside a root of `rootSize` about its centre, by the pointer's own full size on each side: each axis
// is held first under its upper bound, then over its lower one, so a root smaller than the pointer ends at the
// lower. A point behind the camera goes to the bottom edge.
Vector2 ClampToEdges(Vector2 local, Vector2 rootSize, Vector2 selfSize, bool behind);

// The turn that makes an arrow's up direction point along `direction`; none for a zero vector, whose direction is
// unknown.
std::optional<Quaternion> UpAlong(Vector2 direction);

}  // namespace kage
