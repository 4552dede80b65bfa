// Flies a unit up, along and down, and climbs trees.
#pragma once

#include "engine/core/component.h"

namespace kage {

class FlyComponent : public Component {
public:
    // In the rising half of a flight.
    bool IsJumpUp = false;
};

}  // namespace kage
