// Keeps the camera out of walls.
#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace kage {

// The tag of a thin thing of the scenery on "Build", a trunk, a tree's crown or a stone lantern, that the follow's
// probe passes rather than meets: the thing is drawn faded while it stands between the lens and the player
// (FadeInSight), as a house is not. Met as a wall, a trunk that he walked past pulled the lens from 8 m into his back.
inline constexpr std::string_view kThinPropTag = "ThinProp";

class CameraCollision : public Component {
public:
    // Off while a camera animation's rig carries the camera through the scene.
    bool isActive = true;
};

}  // namespace kage
