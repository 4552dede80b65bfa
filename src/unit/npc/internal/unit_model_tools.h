// Steps that NPCs and other players take alike on their models and the cells they block.
#pragma once

#include "base/list.h"
#include "engine/core/scene_object.h"
#include "unit/move/dynamic_walkable_manager.h"

namespace kage {

// Puts the model and everything under it on the layer.
inline void SetTreeLayer(Ref<SceneObject> model, int layer) {
    if (!model) return;
    model->SetLayer(layer);
    for (const Ref<SceneTransform>& child : model->Transform()->Children()) SetTreeLayer(child->Object(), layer);
}

// Gives back the walkable cells that a unit blocked.
inline void ReleaseCells(const Shared<List<int>>& cells) {
    if (!cells) return;
    for (const int cell : *cells) DynamicWalkableManager::Instance()->CancelDynamicCollision(cell);
}

}  // namespace kage
