// Two shorthands for interface code.
#pragma once

#include "engine/canvas/rect_transform.h"

namespace kage {

class ComponentExtensions {
public:
    // Nothing unless the component is on an interface element.
    static Ref<RectTransform> rectTransform(Ref<Component> cp) {
        return cp ? cp->Transform().As<RectTransform>() : nullptr;
    }

    // Not clamped.
    static float Remap(float value, float from1, float to1, float from2, float to2) {
        return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
    }
};

}  // namespace kage
