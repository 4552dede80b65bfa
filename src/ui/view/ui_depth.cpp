/*
 * Gives the renderers under a panel the sorting order of its canvas plus an offset, and can clip
 * their materials to a scroll view. Init collects the renderers and finds the canvas; the frames
 * after it apply the order. The masked variant works on the same list, so it also needs Init, and
 * ReSet empties that list until Init runs again.
 */
#include "ui/view/ui_depth.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace kage {

namespace {

constexpr int kLevelsSearched = 10;

}  // namespace

void UIDepthBaseOn::Init() {
    // AddUnique keeps a renderer found by both searches, or by a second Init, from being listed
    // twice.
    for (const Ref<Renderer> renderer : Object()->GetComponents<Renderer>()) mRenders.AddUnique(renderer);
    for (const Ref<Renderer> renderer : Object()->GetComponentsInChildren<Renderer>()) mRenders.AddUnique(renderer);
    if (!Target) FindPanel();
    mInit = true;
}

void UIDepthBaseOn::ReSet() {
    mRenders.Clear();
    Target = nullptr;
    Panel = nullptr;
    lastQueue = -1;
}

void UIDepthBaseOn::FindPanel() {
    Ref<SceneTransform> level = Transform()->Parent();
    for (int searched = 0; level && searched < kLevelsSearched; ++searched, level = level->Parent()) {
        Target = level->GetComponent<Image>();
        // An image without a canvas does not end the search, which goes on through at most ten
        // ancestors.
        if (!Target) continue;
        Panel = Target->NearestCanvas();
        if (Panel) return;
        Log::Info("Target.canvas is Null");
    }
}

void UIDepthBaseOn::OnFrame() {
    // Reading mInit also clears it, so with runOnlyOnce just the first frame after Init gets
    // through.
    const bool isDue = std::exchange(mInit, false) || !runOnlyOnce;
    if (!isDue || !Panel) return;
    const int order = Panel->SortingOrder() + rendererQOffset;
    // Canvas order 5 and offset 1 give 6; while that stays the same, the renderers are not
    // touched.
    if (std::exchange(lastQueue, order) == order) return;
    for (const Ref<Renderer> renderer : mRenders) {
        if (renderer) renderer->sortingOrder = order;
    }
}

void UIDepthWithMask::OnFrame() {
    UIDepthBaseOn::OnFrame();
    if (!targetRect) FindClipArea();
    if (targetRect && !Changed) Clip();
}

void UIDepthWithMask::FindClipArea() {
    Ref<SceneTransform> level = Transform()->Parent();
    for (int searched = 0; level && !targetRect && searched < kLevelsSearched; ++searched, level = level->Parent()) {
        if (level->GetComponent<ScrollView>()) targetRect = RectTransform::Of(level);
    }
}

void UIDepthWithMask::Clip() {
    const std::array<Vector3, 4> corners = targetRect->WorldCorners();
    for (const Ref<Renderer> renderer : mRenders) {
        const Shared<Material> material = renderer ? renderer->SharedMaterial() : nullptr;
        if (!material || !Contains(material->GetShader()->Name(), "MaskEffect")) continue;
        // Corners 0 and 2 lie diagonally opposite, so together they give both limits of each axis.
        material->SetFloat("_MinX", corners[0].x);
        material->SetFloat("_MinY", corners[0].y);
        material->SetFloat("_MaxX", corners[2].x);
        material->SetFloat("_MaxY", corners[2].y);
    }
    Changed = true;
}

}  // namespace kage
