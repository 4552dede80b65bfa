// A pointer at the edge of the screen that tracks one unit.
#pragma once

#include "engine/core/component.h"

namespace kage {

class DirectRenderer : public Component {
public:
    bool InCamera() const;
    bool IsBehindCollision() const;
    // From the local player; 1000 without one.
    float GetDistance() const;
};

}  // namespace kage
