// Draws the shadows that fall on characters.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class ShadowOcclusion : public Manager<ShadowOcclusion> {
public:
    void Destroy();
    bool SelfShadow = false;
};

}  // namespace kage
