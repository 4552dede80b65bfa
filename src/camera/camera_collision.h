// Keeps the camera out of walls.
#pragma once

#include "engine/core/component.h"

namespace kage {

class CameraCollision : public Component {};

}  // namespace kage
