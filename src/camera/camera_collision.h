// Keeps the camera out of walls.
#pragma once

#include "engine/core/component.h"

namespace kage {

class CameraCollision : public Component {
public:
    // Off while a camera animation's rig carries the camera through the scene.
    bool isActive = true;
};

}  // namespace kage
