// What the on-screen pointers to jump points and to units look through: the game's camera, and the scenery that
// hides their targets from it.
#pragma once

#include "base/ref.h"

namespace kage {

class Camera;

// The camera manager's current camera; none without a camera manager or before it has a camera. The engine's drawing
// camera is none outside its drawing, and the pointers are placed between frames.
Ref<Camera> GameCamera();

// The mask of the collision layers that block a line of sight to a pointer's target: "Default", "Ground" and "Build".
int SightBlockingMask();

}  // namespace kage
