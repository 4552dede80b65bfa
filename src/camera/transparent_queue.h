// Moves its object's material later or earlier among the transparent draws.
#pragma once

#include "engine/core/component.h"

namespace kage {

class TransparentQueue : public Component {
public:
    // Added once, at creation, to the queue of the renderer's own copy of its material.
    SAVED int depth = 0;

private:
    void OnCreated() override;
};

}  // namespace kage
