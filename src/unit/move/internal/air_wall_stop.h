// Where the local player's route meets an air wall within one frame's step.
#pragma once

#include "base/math.h"

namespace kage::detail {

// A slow frame's step may be longer than an air wall is thick, and the player's probe, which breaks the route when it
// touches a wall, would pass it between two frames: a step from `from` to `to` ends where it meets the first wall, at
// the probe's height, and is `to` where it meets none. The next step, which starts on the face, goes on along it, less
// its part into it, as a walker slides along a wall, so that a route's leg that cuts a wall's corner goes round it;
// it ends on the next wall that it meets there. A step head on into the face goes on, as it always has: routes to the
// meadow run through the cross path's wall, which only breaks them.
Vector3 StopAtAirWall(Vector3 from, Vector3 to);

// Whether the player's probe, carried straight from `from` to `to`, touches no air wall on the way: the ray at its
// height and the two along its sides.
bool ClearOfAirWalls(Vector3 from, Vector3 to);

}  // namespace kage::detail
