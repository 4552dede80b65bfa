// Clips the drawing and the hits of everything below it.
#pragma once

#include "engine/canvas/canvas_component.h"

namespace kage {

// Drawing is clipped to the opaque part of the graphic beside it, or to the rectangle if there is none. Hits are always
// clipped to the rectangle.
class Mask : public CanvasComponent {
public:
    SAVED bool showGraphic = true;
};

}  // namespace kage
