/*
 * Takes a press, by finger or by key, through the states Down, Press, Up and None. The pointer
 * handlers and SimulateKey set Down and Up and tell the listeners; UpdateControlState then moves
 * Down on to Press and Up on to None, and reports the hold. pointId names the finger that owns the
 * press, and isOnTouch keeps the key out while that finger is down.
 */
#include "ui/widgets/touch_button.h"

#include "common/log_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/pointer_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/input.h"
#include "engine/core/scene_object.h"

namespace kage {

void TouchButton::OnFirstFrame() {
    axis.InitDeadCurve();
    if (SimulatesStandalone()) SetVisible(visibleOnStandalone);
}

// The release will not reach it, and it would come back held for good.
void TouchButton::OnDisabled() {
    TouchControl::OnDisabled();
    LetGo();
}

void TouchButton::UpdateControlState() {
    if (axis.state == AxisState::Down) {
        axis.state = AxisState::Press;
        isOnPress = true;
    }
    if (isOnPress) {
        axis.UpdateButton();
        onPressed();
        onPressedValue(axis.value);
    }
    // This runs before SimulateKey, so that an Up set there lasts until the next update.
    if (axis.state == AxisState::Up) {
        axis.state = AxisState::None;
        isOnPress = false;
    }
    if (TakesKeys() && !isOnTouch) SimulateKey();
}

void TouchButton::SimulateKey() {
    const bool held = axis.keyAxis == "Jump" ? Input::IsKeyHeld(Key::Space) && !Input::IsKeyForText(Key::Space)
                                             : Input::Axis(axis.keyAxis) > 0;
    if (held && axis.state == AxisState::None) {
        axis.ResetAxis();
        onDown();
        // The key stands in for a finger that comes down on the button's middle, so that the listeners of a press's
        // place hear it too.
        PointerEvent event;
        event.pointerId = kNoPointer;
        const Ref<Canvas> canvas = RootCanvas();
        event.position = event.pressPosition =
            RectTransform::WorldToScreen(Transform()->Position(), canvas ? canvas->EventCamera() : nullptr);
        event.pressTarget = event.dragTarget = Object();
        onDownEvent(event);
        axis.state = AxisState::Down;
    } else if (!held && axis.state == AxisState::Press) {
        axis.state = AxisState::Up;
        axis.value = 0;
        onUp();
    }
    axis.UpdateButton();
    ApllyState();
}

void TouchButton::OnPointerEnter(PointerEvent& event) {
    onEnter();
    if (!isSwipeIn || isOnTouch) return;
    const Ref<SceneObject> dragged = event.dragTarget;
    // Remembers the control that the finger slid from, so that OnPointerUp can pass the release on
    // to it.
    if (dragged && dragged != Object() && dragged->GetComponent<TouchControl>()) previousDargObject = dragged;
    // Takes over the event's targets, so that the finger's later drag and release come here.
    event.dragTarget = event.pressTarget = Object();
    OnPointerDown(event);
}

void TouchButton::OnPointerDown(PointerEvent& event) {
    if (!IsActivated() || isOnTouch) return;
    pointId = event.pointerId;
    axis.ResetAxis();
    axis.state = AxisState::Down;
    // The next update sets it again as it turns Down into Press, so onPressed starts only after
    // onDown.
    isOnPress = false;
    isOnTouch = true;
    onDown();
    onDownEvent(event);
    ApllyState();
    axis.UpdateButton();
}

void TouchButton::OnPointerUp(PointerEvent& event) {
    if (event.pointerId != pointId) return;
    pointId = kNoPointer;
    // With isOnPress cleared, the next update only turns Up into None and raises no further
    // onPressed.
    isOnPress = isOnTouch = false;
    axis.state = AxisState::Up;
    axis.value = 0;
    onUp();
    ApllyState();
    // The exchange clears the field before the message goes out, so that one release is passed on
    // once.
    if (const Ref<SceneObject> previous = std::exchange(previousDargObject, nullptr))
        PointerSystem::Send(previous, PointerMessage::Up, event);
}

void TouchButton::OnPointerExit(PointerEvent& event) {
    onOut();
    // Sliding off ends a press only after an update has turned Down into Press.
    if (IsActivated() && isSwipeOut && axis.state == AxisState::Press) OnPointerUp(event);
}

void TouchButton::SetActivated() {
    if (!IsActivated()) LetGo();
}

// Ends the press quietly: the state goes straight to None and onUp is not raised.
void TouchButton::LetGo() {
    isOnPress = isOnTouch = false;
    axis.state = AxisState::None;
    axis.value = 0;
    ApllyState();
}

void TouchButton::ApllyState() {
    Look(!mButtonEnabled || axis.state == AxisState::Down || axis.state == AxisState::Press);
}

Ref<Image> TouchButton::FoundImage() {
    if (!mImage) mImage = GetComponent<Image>();
    return mImage;
}

void TouchButton::Look(bool pressed) {
    const Ref<Image> image = FoundImage();
    if (!image) return;
    image->SetSprite(pressed ? pressedSprite : normalSprite);
    image->SetColor(pressed ? pressedColor : normalColor);
}

void TouchButton::SetButtonEnabled(bool enabled) {
    mButtonEnabled = enabled;
    Look(!enabled);
    if (const Ref<Image> image = FoundImage()) image->hitTarget = enabled;
}

void TouchButton::SetVisible(bool) {
    // SetIsVisible stores the flag before it calls this, so IsVisible() already gives the new
    // value.
    if (const Ref<Image> image = FoundImage()) image->SetEnabled(IsVisible());
}

void TouchButton::DispatchEvent(const List<SavedCall>& calls) const {
    for (const SavedCall& call : calls) LogManager::Log(Any(call.target).ToString());
}

}  // namespace kage
