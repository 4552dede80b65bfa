// The draggable element of the lottery draw panels: an upward swipe on it starts the draw, and throws the element up
// off its place. It does nothing else, and nothing per frame.
#pragma once

#include "engine/canvas/canvas_component.h"
#include "engine/canvas/pointer_event.h"

namespace kage {

class SmokeDrag : public CanvasComponent, public DragHandler {
public:
    // Where the element is thrown, in anchored units, and how long that takes, in seconds.
    static constexpr Vector2 kThrownTo{220, 1200};
    static constexpr float kThrowSeconds = 0.2f;

    // The pointer's height, in screen pixels, where the drag began.
    float mStartY = 0;
    // How far up, in screen pixels, the pointer must go (strictly further) to count as a swipe.
    SAVED int mSliderHight = 30;

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    void Settle();
};

}  // namespace kage
