/*
 * Gives the controls their frame cycle and their place in the registry. A control is registered
 * while it is enabled. It updates its state in the frame or in the fixed step, and the late frame
 * then applies its gravity and places the camera. The lookups search the registry from its end.
 */
#include "ui/widgets/touch_control.h"

#include "engine/canvas/canvas.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "ui/widgets/touch_input.h"
#include "ui/widgets/touch_joystick.h"

namespace kage {

void CameraFollow::Place(float share) const {
    if (!enabled || !camera || !target) return;
    // SmoothFollow takes its goal from the target's own axes, so the goal turns with the target.
    // At a damping of 5 and a frame of 0.02 seconds, the share is 0.1.
    camera->SetPosition(mode == FollowMode::Follow
                            ? target->Position() + offset
                            : Vector3::Lerp(camera->Position(), target->TransformPoint({0, height, -distance}), share));
    camera->LookAt(target->Position());
}

void TouchControl::SetIsVisible(bool visible) {
    // The new flag is stored before the hook runs, and setting the same flag again does not run
    // it.
    if (std::exchange(mVisible, visible) != visible) SetVisible(true);
}

void TouchControl::SetIsActivated(bool activated) {
    if (std::exchange(mActivated, activated) != activated) SetActivated();
}

Ref<Canvas> TouchControl::RootCanvas() const { return NearestCanvas()->RootCanvas(); }

void TouchControl::OnEnabled() { TouchInput::sControls.AddUnique(this); }

void TouchControl::OnDisabled() { TouchInput::sControls.Remove(this); }

void TouchControl::OnFrame() {
    if (!useFixedUpdate) UpdateControlState();
}

void TouchControl::OnFixedStep() {
    if (useFixedUpdate) UpdateControlState();
}

void TouchControl::OnLateFrame() {
    // Gravity may move the target, so it comes before the camera is placed.
    DoActionBeforeEndOfFrame();
    follow.Place(follow.damping * Time::Delta());
}

Ref<TouchControl> TouchInput::GetControl(std::string_view name) {
    return sControls.LastWhere(
        [name](Ref<TouchControl> control) { return control && control->Object()->Name() == name; });
}

Ref<TouchControl> TouchInput::OwnerOfAxis(std::string_view name) {
    return sControls.LastWhere([name](Ref<TouchControl> control) { return control && control->FindAxis(name); });
}

float TouchInput::GetAxis(std::string_view name) {
    const Ref<TouchControl> owner = OwnerOfAxis(name);
    return owner ? owner->FindAxis(name)->value : 0;
}

Ref<TouchJoystick> TouchInput::MainJoystick() {
    // The axis may belong to a button, which the cast turns into null; then the last stick is
    // taken.
    if (const auto mover = OwnerOfAxis(kMoveHorizontal).As<TouchJoystick>()) return mover;
    const auto isStick = [](Ref<TouchControl> control) { return static_cast<bool>(control.As<TouchJoystick>()); };
    return sControls.LastWhere(isStick).As<TouchJoystick>();
}

}  // namespace kage
