// Flies a dropped item to a unit.
#pragma once

#include "engine/core/component.h"

namespace kage {

class FlyToRole : public Component {
public:
    Ref<SceneTransform> target;
    // Destroys its object on arrival.
    bool bDestroyObject = false;
};

}  // namespace kage
