// Moves a content rectangle behind a viewport, by dragging and with inertia. Clipping it is a Mask's job.
#pragma once

#include <optional>

#include "engine/canvas/slider.h"

namespace kage {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollView : public CanvasComponent, public DragHandler {
public:
    SAVED Ref<RectTransform> content;
    // Its own rectangle if there is none.
    SAVED Ref<RectTransform> viewport;
    SAVED bool horizontal = true;
    SAVED bool vertical = true;
    SAVED ScrollMovement movement = ScrollMovement::Elastic;
    // About how many seconds the spring back takes.
    SAVED float elasticity = 0.1f;
    SAVED bool inertia = true;
    // The share of the speed that is left after a second.
    SAVED float decelerationRate = 0.135f;
    // Units a second.
    Vector2 velocity;
    // With the normalized position, late in any frame in which the content or the viewport has moved or changed size,
    // whoever did it.
    Event<void(Vector2)> onValueChanged;

    SAVED Ref<ScrollBar> HorizontalScrollBar() const { return mBars[0]; }
    void SetHorizontalScrollBar(Ref<ScrollBar> bar) { SetBar(0, bar); }
    SAVED Ref<ScrollBar> VerticalScrollBar() const { return mBars[1]; }
    void SetVerticalScrollBar(Ref<ScrollBar> bar) { SetBar(1, bar); }

    // (0, 0) shows the content's lower left, (1, 1) its upper right.
    PROPERTY Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    PROPERTY float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position) { ScrollTo(0, position); }
    PROPERTY float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { ScrollTo(1, position); }

    void StopMovement() { velocity = {}; }
    // Leaves alone an axis that does not scroll.
    void SetContentPosition(Vector2 anchoredPosition);

    void OnDragPossible(PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

protected:
    void OnLateFrame() override;
    void OnDisabled() override;

private:
    // The viewport and the content, in the viewport's space. Small content counts as being as large as the viewport.
    struct Extents {
        Vector2 viewMin, viewSize, contentMin, contentSize;

        // What would bring the content back to cover the viewport, were it first moved by `shift`.
        Vector2 Correction(Vector2 shift = {}) const;
    };
    struct Drag {
        int pointerId;
        Vector2 pointerStart, contentStart, lastPosition;
    };

    Ref<RectTransform> View() const { return viewport ? viewport : Rectangle(); }
    Extents Measure() const;
    void ScrollTo(int axis, float position);
    void Coast(float seconds);
    void SetBar(int axis, Ref<ScrollBar> bar);
    void ShowOnBars(const Extents& extents);
    void OnBarMoved(int axis, float value);
    void OnHorizontalBar(float value) { OnBarMoved(0, value); }
    void OnVerticalBar(float value) { OnBarMoved(1, value); }

    std::array<Ref<ScrollBar>, 2> mBars;
    std::optional<Drag> mDrag;
    std::optional<Extents> mReported;
};

}  // namespace kage
