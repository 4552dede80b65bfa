// Components that put an effect's renderers in their place among the panels.
#pragma once

#include "base/list.h"
#include "engine/core/component.h"

namespace kage {

class Renderer;

// Holds the sorting order of the renderer on its object.
class SortingLayer : public Component {
public:
    void ModifySortIndex(int index);

    // Applies the order again in every frame.
    SAVED bool updateAllTheTime = false;
    SAVED int order_in_layer = 0;

private:
    void OnCreated() override { Apply(); }
    void OnFrame() override;
    void Apply();

    Ref<Renderer> mRenderer;
};

// Shifts the orders of the renderers that are under it at its first frame.
class LayerSortingOrder : public Component {
public:
    // The shift from the orders that they started with.
    void ChangeLayerSortingOrder(int index);

private:
    void OnFirstFrame() override;
    void UpdateOrder(int by);

    List<Ref<Renderer>> mRenderers;
    int mIndex = 0;
};

}  // namespace kage
