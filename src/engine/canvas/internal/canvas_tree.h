// The two walks over the objects below the root canvases: one to draw them and one to hit them.
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/pointer_event.h"

namespace kage::detail {

// In the order of enabling.
List<Ref<Canvas>>& EnabledCanvases();

// Gives the layer of every canvas on show its items and its place in the drawing, and hides the rest.
void GatherLayers();
// Whether the plain fields that the last gathering went by are as they were, and their components alive. Anything else
// that it went by is reported by the change signals of the trees, the transforms and the graphics.
bool GatheredStillHolds();
// Places the layers that the last gathering found in the drawing again, as cameras and orders may have changed. Says
// whether none came into sight, whose batches would be joined anew.
bool ReopenLayers();
// Topmost first.
List<PointerHit> HitGraphics(Vector2 screen);

}  // namespace kage::detail
