// Darkens a moving object while it stands in baked shadow.
#pragma once

#include "engine/core/component.h"

namespace kage {

class ShadowOcclusionDynamic : public Component {
public:
    static void SetNightLightsVisible(bool visible);
};

}  // namespace kage
