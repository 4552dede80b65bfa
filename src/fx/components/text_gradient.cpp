#include "fx/components/text_gradient.h"

#include "engine/canvas/canvas_geometry.h"
#include "engine/core/engine.h"
#include "engine/core/roster.h"

namespace kage {
namespace {

// Before the canvases' own step in the same phase, so that a new colour is drawn in the frame it was set.
constexpr int kBeforeBuilding = -1;

Roster<TextGradient> gGradients;

const FrameSystem sFollowColours(
    FramePhase::Layout,
    [] { gGradients.ForEach("FollowColours", [](TextGradient& gradient) { gradient.FollowColours(); }); },
    kBeforeBuilding);

}  // namespace

void TextGradient::OnEnabled() {
    GeometryModifier::OnEnabled();
    mDrawnTop = topColor;
    mDrawnBottom = bottomColor;
    gGradients.Join(this);
}

void TextGradient::FollowColours() {
    if (topColor == mDrawnTop && bottomColor == mDrawnBottom) return;
    mDrawnTop = topColor;
    mDrawnBottom = bottomColor;
    Invalidate();
}

void TextGradient::Modify(CanvasGeometry& geometry) {
    if (!IsActiveAndEnabled()) return;
    ApplyGradient(geometry.vertices, 0, geometry.vertices.Count());
}

void TextGradient::ApplyGradient(List<CanvasVertex>& vertexList, int start, int end) const {
    if (vertexList.IsEmpty()) return;
    end = std::min(end, vertexList.Count());
    float lowest = vertexList[0].position.y;
    float highest = lowest;
    for (int i = start; i < end; ++i) {
        lowest = std::min(lowest, vertexList[i].position.y);
        highest = std::max(highest, vertexList[i].position.y);
    }
    const float span = highest - lowest;
    const Color bottom = bottomColor.ToColor();
    const Color top = topColor.ToColor();
    for (int i = start; i < end; ++i) {
        // A range at one height has no gradient to run along, and takes the bottom colour.
        const float t = span > 0 ? (vertexList[i].position.y - lowest) / span : 0;
        vertexList[i].color = {Math::LerpUnclamped(bottom.r, top.r, t), Math::LerpUnclamped(bottom.g, top.g, t),
                               Math::LerpUnclamped(bottom.b, top.b, t), Math::LerpUnclamped(bottom.a, top.a, t)};
    }
}

}  // namespace kage
