// The light by which characters are shaded.
#pragma once

#include "engine/core/component.h"

namespace kage {

class CelShadingLight : public Component {
public:
    static void RegisterActiveLight(Ref<CelShadingLight> light);
    static void UnregisterActiveLight(Ref<CelShadingLight> light);
};

}  // namespace kage
