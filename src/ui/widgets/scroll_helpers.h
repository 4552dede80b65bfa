// Two variations on the scroll view.
#pragma once

#include "engine/canvas/scroll_view.h"

namespace kage {

// Lets the scroll view beside it lie in one that scrolls the other way: each step of a drag goes to the one it suits.
class ContactScrollRectUtil : public Component, public DragHandler {
public:
    // By default the next one above.
    SAVED Ref<ScrollView> anotherScrollRect;
    SAVED bool thisIsUpAndDown = true;

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    Ref<ScrollView> Other();
};

// Keeps its content within the circle that fits its width.
class ScrollCircle : public ScrollView {
public:
    void OnDrag(PointerEvent& event) override;

private:
    void OnFirstFrame() override { mRadius = Rectangle()->Size().x / 2; }

    float mRadius = 0;
};

}  // namespace kage
