// Steps that NPCs and other players take alike on their models and the cells they block.
#pragma once

#include "base/list.h"
#include "base/shared.h"
#include "engine/core/scene_object.h"

namespace kage {

// Puts the model and everything under it on the layer.
inline void SetTreeLayer(Ref<SceneObject> model, int layer) {
    if (!model) return;
    model->SetLayer(layer);
    for (const Ref<SceneTransform>& child : model->Transform()->Children()) SetTreeLayer(child->Object(), layer);
}

// Gives back the walkable cells that a unit blocked.
void ReleaseCells(const Shared<List<int>>& cells);

}  // namespace kage
