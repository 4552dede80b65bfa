// Colours a text with a vertical gradient from bottomColor to topColor over all its lines, in place of its own colour.
#pragma once

#include "base/list.h"
#include "base/math.h"
#include "engine/canvas/graphic.h"

namespace kage {

struct CanvasVertex;

class TextGradient : public GeometryModifier {
public:
    SAVED Color32 topColor{255, 255, 255, 255};
    SAVED Color32 bottomColor{0, 0, 0, 255};

    NO_SCRIPT void Modify(CanvasGeometry& geometry) override;
    // Colours the vertices from `start` up to `end`; a range at one height takes bottomColor.
    NO_SCRIPT void ApplyGradient(List<CanvasVertex>& vertexList, int start, int end) const;

    // The colours are plain fields that scripts write, so each frame looks whether they are still those drawn.
    NO_SCRIPT void FollowColours();

private:
    void OnEnabled() override;

    Color32 mDrawnTop;
    Color32 mDrawnBottom;
};

}  // namespace kage
