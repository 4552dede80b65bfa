// A water surface.
#pragma once

#include "engine/core/component.h"

namespace kage {

class QueltoWater : public Component {
public:
    static void SetRefractionNeedUpdate();
    static void SetReflectionNeedUpdate();
};

}  // namespace kage
