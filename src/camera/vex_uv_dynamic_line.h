// A line effect between two transforms.
#pragma once

#include "engine/core/component.h"

namespace kage {

class VexUVDynamicLine : public Component {
public:
    SAVED Ref<SceneTransform> start;
    SAVED Ref<SceneTransform> end;
};

}  // namespace kage
