/*
 * Passes a drag between a scroll view and the one around it, and clamps the content of another
 * kind to a circle. Each drag step compares the two axes and leaves one of the pair enabled;
 * ending the drag enables both again. The outer view is looked up on first use and kept.
 */
#include "ui/widgets/scroll_helpers.h"

#include "engine/core/scene_object.h"

namespace kage {

namespace {

void LetDrag(Ref<ScrollView> view, bool allowed, PointerEvent& event) {
    if (view->Enabled() == allowed) return;
    view->SetEnabled(allowed);
    // It forgot the drag when it was disabled.
    if (allowed) view->OnBeginDrag(event);
}

}  // namespace

Ref<ScrollView> ContactScrollRectUtil::Other() {
    if (!anotherScrollRect && Transform()->Parent())
        anotherScrollRect = Transform()->Parent()->Object()->GetComponentInParent<ScrollView>();
    return anotherScrollRect;
}

void ContactScrollRectUtil::OnBeginDrag(PointerEvent& event) {
    if (Other()) Other()->OnBeginDrag(event);
}

void ContactScrollRectUtil::OnDrag(PointerEvent& event) {
    const Ref<ScrollView> other = Other();
    if (!other) return;
    if (other->Enabled()) other->OnDrag(event);
    const bool sideways = std::abs(event.delta.x) > std::abs(event.delta.y);
    // With thisIsUpAndDown true, a delta of (3, -8) enables this view and disables the other.
    // Equal sizes count as up and down.
    LetDrag(GetComponent<ScrollView>(), sideways != thisIsUpAndDown, event);
    LetDrag(other, sideways == thisIsUpAndDown, event);
}

void ContactScrollRectUtil::OnEndDrag(PointerEvent& event) {
    const Ref<ScrollView> other = Other();
    if (!other) return;
    other->OnEndDrag(event);
    other->SetEnabled(true);
    GetComponent<ScrollView>()->SetEnabled(true);
}

void ScrollCircle::OnDrag(PointerEvent& event) {
    ScrollView::OnDrag(event);
    if (content) SetContentPosition(Vector2::ClampMagnitude(content->AnchoredPosition(), mRadius));
}

}  // namespace kage
