// Where the local player's route meets an air wall within one frame's step.
#pragma once

#include "base/math.h"

namespace kage::detail {

// A slow frame's step may be longer than an air wall is thick, and the player's probe, which breaks the route when it
// touches a wall, would pass it between two frames: a step from `from` to `to` ends where it meets the first wall, at
// the probe's height, and is `to` where it meets none.
Vector3 StopAtAirWall(Vector3 from, Vector3 to);

}  // namespace kage::detail
