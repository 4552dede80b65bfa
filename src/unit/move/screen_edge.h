// Placing a pointer inside a rectangle so that it stays on screen, for the pointers to jump points and to units.
#pragma once

#include <optional>
#include <span>

#include "base/math.h"

namespace kage {

// `local` kept inside a root of `rootSize` about its centre, by the pointer's own full size on each side: each axis
// is held first under its upper bound, then over its lower one, so a root smaller than the pointer ends at the
// lower. A point behind the camera goes to the bottom edge.
Vector2 ClampToEdges(Vector2 local, Vector2 rootSize, Vector2 selfSize, bool behind);

// Where a pointer that `ClampToEdges` placed stands clear of the blocks that the screen shows over the scene, all in
// the root's space about its centre. A pointer keeps as far from a block as from the root's edge: its footprint, which
// reaches its own full size out from its centre each way, is to meet no block. `placed` stays when its footprint is
// clear, and also when no place inside the root's bounds is; otherwise the pointer goes to the nearest clear place
// beside the blocks. It keeps clear of `plates` too, the units' name plates, which are read before it, as the world
// label that it is: of those only its own footprint, half its size each way, and `plateRoom` more.
Vector2 ClearOfBlocks(Vector2 placed, Vector2 rootSize, Vector2 selfSize, std::span<const Rect> blocks,
                      std::span<const Rect> plates = {}, float plateRoom = 0);

// The turn that makes an arrow's up direction point along `direction`; none for a zero vector, whose direction is
// unknown.
std::optional<Quaternion> UpAlong(Vector2 direction);

}  // namespace kage
