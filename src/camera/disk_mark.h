// Marks an object of a scene with the shadow occluder that belongs to it. Only scene data uses it.
#pragma once

#include "camera/shadow_occlusion_dynamic.h"
#include "engine/core/component.h"

namespace kage {

class DiskMark : public Component {
public:
    SAVED Ref<ShadowOcclusionDynamic> disk;
};

}  // namespace kage
