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
    // The shift from the orders that they started with, however many changes came before the first frame.
    void ChangeLayerSortingOrder(int index);

    List<Ref<Renderer>> renderers;
    // Past its first frame.
    bool mInited = false;
    int currLayerIndex = 0;
    // The index before the last change.
    int lastLayerIndex = 0;

private:
    void OnFirstFrame() override;
    // Brings the renderers from the shift that they carry to the current index's.
    void UpdateOrder();

    int mApplied = 0;
};

}  // namespace kage
