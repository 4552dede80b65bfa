// A simple camera that circles and follows its target.
#pragma once

#include "engine/core/component.h"

namespace kage {

class OrbitFollowCamera : public Component {
public:
    SAVED Ref<SceneTransform> Target;
};

}  // namespace kage
