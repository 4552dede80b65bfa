/*
 * Snaps a scroll view to pages. init sizes the content and records where each page stands; the end
 * of a drag picks the nearest of these and OnFrame eases towards it, while pageTo jumps at once.
 * Both select the page's toggle and report a change of page, and both need init to have filled
 * posList.
 */
#include "ui/widgets/page_view.h"

#include "engine/canvas/control.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace kage {

Ref<ScrollView> PageView::View() const { return GetComponent<ScrollView>(); }

void PageView::init() {
    const Vector2 page = Rectangle()->Size();
    content->SetSizeDelta({content->ChildCount() * page.x, page.y});
    const float travel = content->Size().x - page.x;
    posList.Clear();
    // With 3 pages of width 100 the travel is 200, so they stand at 0, 0.5 and 1. A single page
    // has no travel to divide by.
    for (int i = 0; i < View()->content->ChildCount(); ++i) posList.Add(travel > 0 ? i * page.x / travel : 0);
}

void PageView::pageTo(int index) {
    if (!posList.HasIndex(index)) return;
    View()->SetHorizontalNormalizedPosition(posList[index]);
    SetPageIndex(index);
    GetIndex(index);
}

void PageView::SetPageIndex(int index) {
    if (posList.HasIndex(index) && std::exchange(currentPageIndex, index) != index) OnPageChanged(index);
}

void PageView::GetIndex(int index) {
    if (toggleList) toggleList->GetChild(index)->GetComponent<Toggle>()->SetIsOn(true);
}

void PageView::OnBeginDrag(PointerEvent&) {
    isDrag = true;
    startDragHorizontal = View()->HorizontalNormalizedPosition();
}

void PageView::OnEndDrag(PointerEvent&) {
    isDrag = false;
    if (posList.IsEmpty()) return;
    const float released = View()->HorizontalNormalizedPosition();
    // With those pages, a drag from 0 to 0.2 at sensitivity 1 is thrown to 0.4 and lands on page
    // 1; at sensitivity 0 it falls back to page 0.
    const float thrown = Math::Clamp01(released + (released - startDragHorizontal) * sensitivity);
    int page = 0;
    for (int i = 1; i < posList.Count(); ++i) {
        if (std::abs(posList[i] - thrown) < std::abs(posList[page] - thrown)) page = i;
    }
    targethorizontal = posList[page];
    stopMove = false;
    startTime = 0;
    SetPageIndex(page);
    GetIndex(page);
}

void PageView::OnFrame() {
    if (isDrag || stopMove) return;
    startTime += Time::Delta();
    const float progress = startTime * smooting;
    const Ref<ScrollView> view = View();
    // Left-over scrolling speed would otherwise work against the position set next.
    view->StopMovement();
    view->SetHorizontalNormalizedPosition(Math::Lerp(view->HorizontalNormalizedPosition(), targethorizontal, progress));
    stopMove = progress >= 1;
}

}  // namespace kage
