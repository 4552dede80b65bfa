/*
 * Switches, moves, layers and sorts scene objects, mostly for whole subtrees. Objects can be
 * hidden in three ways, by the active flag, by scale or by position, and each has to be undone by
 * the method that did it. Apart from destroying and resetting, which pass the reference on, the
 * methods ignore a null object.
 */
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/render/renderer.h"
#include "game_tools/game_tools.h"
#include "game_tools/sorting_layer.h"
#include "resources/reset_transform.h"

namespace kage {

void GameTools::SafeDestroy(Ref<SceneObject> go) { SceneObject::Destroy(go); }
void GameTools::SafeDestroy(Ref<Component> component) { SceneObject::Destroy(component); }

void GameTools::SetActiveBetter(Ref<SceneObject> go, bool status) {
    // Skips the call when the flag already matches, so repeated calls cost little.
    if (go && go->ActiveSelf() != status) go->SetActive(status);
}

void GameTools::SafeActive(Ref<SceneObject> go, bool active) {
    if (!go) return;
    // An active object is hidden by a zero scale and stays active, so its components go on
    // running. Only an inactive one goes through the flag.
    if (go->ActiveSelf()) {
        go->Transform()->SetLocalScale(active ? Vector3::One() : Vector3::Zero());
    } else {
        SetActiveBetter(go, active);
    }
}

// Reads the scale alone, not the active flag, and wants exactly one on each axis.
bool GameTools::SelfSafeActive(Ref<SceneObject> go) { return go && go->Transform()->LocalScale() == Vector3::One(); }

void GameTools::SafeActiveByPos(Ref<SceneObject> go, bool active) {
    constexpr Vector3 kOffScreen{9999, 0, 0};
    // Showing puts the object at its parent's origin, not back where it was before.
    if (go) go->Transform()->SetLocalPosition(active ? Vector3::Zero() : kOffScreen);
}

void GameTools::ResetTransform(Ref<SceneTransform> tForm) { ResetLocalTransform(tForm); }

void GameTools::SetLayer(Ref<SceneTransform> t, int layer) {
    if (!t) return;
    // The wall keeps its own layer, but its children are still changed. SetTransformLayer makes no
    // such exception.
    if (t->Object()->Name() != "AirWall") t->Object()->SetLayer(layer);
    for (int child = 0; child < t->ChildCount(); ++child) SetLayer(t->GetChild(child), layer);
}

void GameTools::SetTransformLayer(Ref<SceneObject> go, std::string_view name) {
    if (!go) return;
    const int layer = Layers::Find(name);
    for (const Ref<SceneTransform> node : go->GetComponentsInChildren<SceneTransform>())
        node->Object()->SetLayer(layer);
}

void GameTools::SetTransformLayer(Ref<SceneTransform> t, std::string_view name) {
    if (t) SetTransformLayer(t->Object(), name);
}

void GameTools::SetRendererOrder(Ref<SceneObject> go, int sortIndex) {
    if (!go) return;
    for (const Ref<Renderer> renderer : go->GetComponentsInChildren<Renderer>()) renderer->sortingOrder = sortIndex;
}

void GameTools::SetSortingLayerOrder(Ref<SceneObject> go, int sortIndex) {
    if (!go) return;
    for (const Ref<SortingLayer> layer : go->GetComponentsInChildren<SortingLayer>()) layer->ModifySortIndex(sortIndex);
}

void GameTools::SetRendererOrderByParent(Ref<SceneObject> go, int sortIndex) {
    constexpr int kOrdersPerPanel = 1000;
    if (!go) return;
    for (const Ref<Renderer> renderer : go->GetComponentsInChildren<Renderer>()) {
        // Keeps the order within a panel and swaps the panel's base: with sortIndex 3000, an order
        // of 2005 becomes 3005. Bases should be multiples of 1000, or repeated calls would not
        // give the same result.
        renderer->sortingOrder = sortIndex + renderer->sortingOrder % kOrdersPerPanel;
    }
}

}  // namespace kage
