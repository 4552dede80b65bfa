// Moves a unit: paths, jumps and falls, and the server's motion.
#pragma once

#include "engine/core/component.h"

namespace kage {

class MoveComponent : public Component {
public:
    // In the air in a jump.
    bool mIsFly = false;
};

}  // namespace kage
