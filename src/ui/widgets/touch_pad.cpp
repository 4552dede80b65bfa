/*
 * Turns the drag of one finger into axis values that last until the first frame update without a
 * new move. A press claims the pad by its pointer id, and drags and releases of other pointers are
 * ignored. Lifting the finger, disabling and deactivating all end the touch through ReleaseTouch.
 */
#include "ui/widgets/touch_pad.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/core/time.h"

namespace kage {

void TouchPad::OnFirstFrame() {
    axisX.InitAxis();
    axisY.InitAxis();
}

void TouchPad::OnDisabled() {
    ReleaseTouch();
    TouchControl::OnDisabled();
}

void TouchPad::SetActivated() {
    if (!IsActivated()) ReleaseTouch();
}

void TouchPad::SetAxes(Vector2 deflection) {
    axisX.UpdateAxis(deflection.x, true);
    axisY.UpdateAxis(deflection.y, true);
}

void TouchPad::UpdateControlState() {
    if (!std::exchange(mMoved, false)) SetAxes({});
}

void TouchPad::OnPointerDown(PointerEvent& event) {
    if (IsTouched() || !IsActivated()) return;
    pointId = event.pointerId;
    onTouchStart();
}

void TouchPad::OnDrag(PointerEvent& event) {
    if (event.pointerId != pointId || !IsTouched()) return;
    isOnDrag = true;
    const float scale = RootCanvas()->ScaleFactor();
    const Vector2 moved = scale > 0 ? event.delta / scale : event.delta;
    // A frame of 0.05 s gives 1.5, so a drag of 60 units with a fullDrag of 40 yields 60 / (40 *
    // 1.5) = 1. A shorter frame still counts as one.
    const float frames = std::max(1.0f, Time::Delta() / kMoveSeconds);
    SetAxes(fullDrag > 0 ? moved / (fullDrag * frames) : Vector2{});
    mMoved = true;
    onMove(moved);
}

void TouchPad::OnPointerUp(PointerEvent& event) {
    if (event.pointerId == pointId) ReleaseTouch();
}

void TouchPad::ReleaseTouch() {
    if (!IsTouched()) return;
    // The pointer is cleared before the event, so a handler that releases again finds no touch and
    // raises nothing.
    ResetTouch();
    onTouchUp();
}

void TouchPad::ResetTouch() {
    pointId = kNoPointer;
    isOnDrag = false;
    SetAxes({});
}

const TouchAxis* TouchPad::FindAxis(std::string_view name) const {
    return axisX.name == name ? &axisX : axisY.name == name ? &axisY : nullptr;
}

}  // namespace kage
