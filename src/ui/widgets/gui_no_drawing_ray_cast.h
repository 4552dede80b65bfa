// Takes pointer hits, and draws nothing.
#pragma once

#include "engine/canvas/graphic.h"

namespace kage {

class GUINoDrawingRayCast : public Graphic {
private:
    void BuildGeometry(CanvasGeometry&) override {}
};

}  // namespace kage
