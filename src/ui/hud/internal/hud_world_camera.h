// The camera whose picture the floating numbers stand over.
#pragma once

#include "base/ref.h"

namespace kage {

class Camera;

namespace hud_camera {

// The game's scene camera once the camera manager holds one, else the first camera tagged as the main one. Model
// previews tag their own cameras as main cameras too, and one enabled before the scene camera would otherwise take
// every number to a corner of the screen.
Ref<Camera> World();

}  // namespace hud_camera
}  // namespace kage
