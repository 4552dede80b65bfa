// A pointer on the screen to a place that the player can leap to.
#pragma once

#include "engine/core/component.h"

namespace kage {

class JumpPointerRenderer : public Component {
public:
    // From the local player; 1000 without one.
    float GetDistance() const;
};

}  // namespace kage
