// The two walks over the objects below the root canvases: one to draw them and one to hit them.
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/pointer_event.h"

namespace kage::detail {

// In the order of enabling.
List<Ref<Canvas>>& EnabledCanvases();

// Gives the layer of every canvas on show its items and its place in the drawing, and hides the rest.
void GatherLayers();
// Topmost first.
List<PointerHit> HitGraphics(Vector2 screen);

}  // namespace kage::detail
