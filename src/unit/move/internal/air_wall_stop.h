// Where the local player's route meets an air wall within one frame's step.
#pragma once

#include "base/math.h"

namespace kage::detail {

// A slow frame's step may be longer than an air wall is thick, and the player's probe, which breaks the route when it
// touches a wall, would pass it between two frames: a step from `from` to `to` ends where it meets the first wall, at
// the probe's height, and is `to` where it meets none. What is left of a step that meets a wall aslant goes on along
// the wall's face, as a walker slides along it, so that a leg that cuts a wall's corner goes round it; it ends on the
// next wall that it meets there. Head on, the step ends on the face.
Vector3 StopAtAirWall(Vector3 from, Vector3 to);

}  // namespace kage::detail
