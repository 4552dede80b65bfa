/*
 * Sets renderers' sorting orders, as a fixed number in SortingLayer and as a shift on top of their
 * own orders in LayerSortingOrder.
 */
#include "game_tools/sorting_layer.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/render/renderer.h"

namespace kage {

void SortingLayer::ModifySortIndex(int index) {
    order_in_layer = index;
    Apply();
}

void SortingLayer::OnFrame() {
    if (updateAllTheTime) Apply();
}

void SortingLayer::Apply() {
    // Looked up again at each Apply until one is found.
    if (!mRenderer) mRenderer = GetComponent<Renderer>();
    if (mRenderer) mRenderer->sortingOrder = order_in_layer;
}

void LayerSortingOrder::ChangeLayerSortingOrder(int index) {
    lastLayerIndex = std::exchange(currLayerIndex, index);
    if (mInited) UpdateOrder();
}

void LayerSortingOrder::OnFirstFrame() {
    renderers = Object()->GetComponentsInChildren<Renderer>();
    mInited = true;
    if (currLayerIndex > 0) UpdateOrder();
}

void LayerSortingOrder::UpdateOrder() {
    // Adds just the difference from the shift already applied: index 5 and then 8 adds 5 and then
    // 3.
    const int by = currLayerIndex - std::exchange(mApplied, currLayerIndex);
    for (const Ref<Renderer> renderer : renderers) {
        if (renderer) renderer->sortingOrder += by;
    }
}

}  // namespace kage
