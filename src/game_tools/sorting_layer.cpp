#include "game_tools/sorting_layer.h"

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
    if (!mRenderer) mRenderer = GetComponent<Renderer>();
    if (mRenderer) mRenderer->sortingOrder = order_in_layer;
}

void LayerSortingOrder::ChangeLayerSortingOrder(int index) { UpdateOrder(index - std::exchange(mIndex, index)); }

void LayerSortingOrder::OnFirstFrame() {
    mRenderers = Object()->GetComponentsInChildren<Renderer>();
    mIndex = std::max(mIndex, 0);
    UpdateOrder(mIndex);
}

void LayerSortingOrder::UpdateOrder(int by) {
    for (const Ref<Renderer> renderer : mRenderers) {
        if (renderer) renderer->sortingOrder += by;
    }
}

}  // namespace kage
