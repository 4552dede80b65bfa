// The base of the components that need a rectangle.
#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"

namespace kage {

class Canvas;

// A subclass that overrides a step of one of these classes must call the base's.
class CanvasComponent : public Component {
public:
    // The object's transform, which becomes a rectangle if it is not one yet.
    PROPERTY Ref<RectTransform> Rectangle() const;
    // The nearest enabled canvas, from this object upwards.
    PROPERTY Ref<Canvas> NearestCanvas() const;

protected:
    void OnCreated() override { Rectangle(); }
};

}  // namespace kage
