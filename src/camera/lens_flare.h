// The glare of a scene's sun.
#pragma once

#include "engine/core/component.h"

namespace kage {

class LensFlare : public Component {
public:
    SAVED float brightness = 1;
};

}  // namespace kage
