// What hides the targets of the on-screen pointers to jump points and to units from the game's camera.
#pragma once

namespace kage {

// The mask of the collision layers that block a line of sight to a pointer's target: "Default", "Ground" and "Build".
int SightBlockingMask();

}  // namespace kage
