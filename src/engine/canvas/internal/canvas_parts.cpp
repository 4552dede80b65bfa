/*
 * Caches the components that one object holds, and looks them up again only when the pair of
 * component count and last component's id has changed.
 */
#include "engine/canvas/internal/canvas_parts.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/mask.h"

namespace kage::detail {

void CanvasParts::Refresh(const SceneObject& object) {
    const std::pair now(object.ComponentCount(), object.ComponentAt(object.ComponentCount() - 1).Id());
    // The count alone would miss a removal made up for by an addition; the id of the last one
    // shows it.
    if (std::exchange(mSeen, now) == now) return;
    canvas = object.GetComponent<Canvas>();
    hitTester = object.GetComponent<PointerHitTester>();
    group = object.GetComponent<CanvasGroup>();
    graphic = object.GetComponent<Graphic>();
    mask = object.GetComponent<Mask>();
    layoutElement = object.GetComponent<LayoutElement>();
    layoutGroup = object.GetComponent<LayoutGroup>();
}

}  // namespace kage::detail
