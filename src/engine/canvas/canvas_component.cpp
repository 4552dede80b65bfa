/*
 * Finds the rectangle and canvas that a component works with; asking for the rectangle adds one if
 * the object lacks it.
 */
#include "engine/canvas/canvas_component.h"

#include "engine/canvas/canvas.h"

namespace kage {

Ref<RectTransform> CanvasComponent::Rectangle() const {
    const Ref<RectTransform> rectangle = RectTransform::Of(Transform());
    return rectangle ? rectangle : Object()->AddComponent<RectTransform>();
}

Ref<Canvas> CanvasComponent::NearestCanvas() const { return Canvas::Nearest(Transform()); }

}  // namespace kage
