// The snow of a scene.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class SnowEffect : public Manager<SnowEffect> {
public:
    // From 0 for none to 1.
    float blend = 0;
    // How much of the camera's bloom the full snow takes away.
    float bloomAtten = 1;
};

}  // namespace kage
