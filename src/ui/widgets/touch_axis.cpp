/*
 * Turns a stick's deflection or a button's state into a value, and that value into rotation or
 * movement of a transform. UpdateAxis and UpdateButton set the fields that DoDirectAction reads,
 * so they have to run first, and InitDeadCurve has to run before UpdateAxis.
 */
#include "ui/widgets/touch_axis.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"

namespace kage {

void TouchAxis::InitAxis() {
    InitDeadCurve();
    ResetAxis();
    state = AxisState::None;
}

// With a deadValue of 0.1, a deflection of 0.55 comes out as 0.5. The clamp to 0.99 keeps the
// curve's start before its end at 1.
void TouchAxis::InitDeadCurve() { response = AnimationCurve::Linear(Math::Clamp(deadValue, 0.0f, 0.99f), 0, 1, 1); }

void TouchAxis::UpdateAxis(float deflection, bool dragging) {
    const float sign = Math::Sign(deflection) * (inverted ? -1 : 1);
    const float goal = enable ? sign * response.Evaluate(Math::Clamp01(std::abs(deflection))) : 0;
    // The test of inertiaSeconds also prevents a division by zero.
    const bool coasts = hasInertia && !dragging && inertiaSeconds > 0;
    value = coasts ? Math::MoveTowards(value, goal, Time::Delta() / inertiaSeconds) : goal;
    speedValue = value * speed * Time::Delta();
}

void TouchAxis::UpdateButton() {
    if (state != AxisState::Down && state != AxisState::Press) return ResetAxis();
    value = 1;
    speedValue = speed * Time::Delta();
    // Acts when the state and actionOn agree: in the Down state for Down, in the Press state for
    // Press.
    if ((state == AxisState::Down) == (actionOn == AxisActionOn::Down)) DoDirectAction();
}

Ref<CharacterController> TouchAxis::Character() const {
    return directTransform ? directTransform->GetComponent<CharacterController>() : nullptr;
}

bool TouchAxis::IsAirborne() const { return Character() && !Character()->IsGrounded(); }

void TouchAxis::DoDirectAction() {
    if (!directTransform) return;
    if (directAction == AxisAction::Rotate || directAction == AxisAction::RotateLocally)
        return directTransform->Rotate(directAxis * speedValue, directAction == AxisAction::Rotate);

    // A locked jump keeps the lastMove from the ground, whatever the value is now.
    if (!lockInJump || !IsAirborne()) {
        const bool local = directAction == AxisAction::MoveLocally;
        lastMove = (local ? directTransform->TransformDirection(directAxis) : directAxis) * (value * speed);
    }
    if (const Ref<CharacterController> character = Character()) {
        character->Move(lastMove * Time::Delta());
    } else {
        directTransform->Translate(lastMove * Time::Delta(), true);
    }
}

void TouchAxis::DoGravity() {
    if (gravity != 0 && Character()) Character()->Move(Vector3::Down() * (gravity * Time::Delta()));
}

}  // namespace kage
