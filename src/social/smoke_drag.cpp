/*
 * Remembers the pointer's height when a drag begins and compares it at the end; a long enough rise
 * sends the event and starts the throw.
 */
#include "social/smoke_drag.h"

#include "common/client_event_manager.h"
#include "engine/canvas/rect_transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

namespace kage {

void SmokeDrag::OnBeginDrag(PointerEvent& event) { mStartY = event.position.y; }

// The element stays where it is while the finger moves.
void SmokeDrag::OnDrag(PointerEvent& /*event*/) {}

void SmokeDrag::OnEndDrag(PointerEvent& event) {
    // With the default of 30, a drag from 100 to 130 does nothing and one to 131 counts; a
    // downward drag gives a negative difference.
    if (event.position.y - mStartY <= static_cast<float>(mSliderHight)) return;
    // Sent before the rectangle is looked up, so the draw does not depend on the animation.
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(ClientEventDefine::SmokeDragEvent, true);
    const Ref<RectTransform> rect = Rectangle();
    if (!rect) return;
    Tweens::MoveAnchored(rect, kThrownTo, kThrowSeconds)
        ->WithEase(Ease::Linear)
        ->WithClock(TweenClock::FixedStep)
        ->OnComplete({this, &SmokeDrag::Settle});
}

void SmokeDrag::Settle() {
    if (const Ref<RectTransform> rect = Rectangle()) Tween::KillAll(rect);
}

}  // namespace kage
