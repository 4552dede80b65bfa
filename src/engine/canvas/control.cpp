/*
 * Turns pointer and submit events into the state, look and events of controls. Pointer handlers
 * set flags, and ShowState derives the look from them, as a tint or a replacement sprite on the
 * target graphic. A click on a button or toggle goes on to OnSubmit, which acts only if the
 * control is operable, and runs the saved calls before the event. Toggles join a group's list
 * through SetGroup, and one that comes on makes the group switch the others off.
 */
#include "engine/canvas/control.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/pointer_system.h"

namespace kage {

void Control::SetInteractable(bool interactable) {
    mInteractable = interactable;
    if (!IsActiveAndEnabled()) return;
    if (!interactable && PointerSystem::Selected() == Object()) PointerSystem::SetSelected(nullptr);
    ShowState();
}

bool Control::IsOperable() const {
    if (!mInteractable || !IsActiveAndEnabled()) return false;
    for (Ref<SceneTransform> above = Transform(); above; above = above->Parent()) {
        const CanvasGroup* group = detail::IfEnabled(above->GetComponent<CanvasGroup>());
        // The nearest enabled group that is locked or ignores its parents decides. An interactable
        // group that does neither passes the question upwards, so a locked grandparent still locks
        // the control.
        if (group && (!group->interactable || group->ignoreParentGroups)) return group->interactable;
    }
    return true;
}

void Control::Select() { PointerSystem::SetSelected(Object()); }

void Control::OnPointerDown(PointerEvent&) {
    if (!IsOperable()) return;
    mPressed = true;
    ShowState();
    Select();
}

void Control::OnPointerUp(PointerEvent&) {
    // Not guarded by IsOperable, so that a control locked during a press does not stay pressed.
    mPressed = false;
    ShowState();
}

void Control::OnPointerEnter(PointerEvent&) {
    mHovered = true;
    ShowState();
}

void Control::OnPointerExit(PointerEvent&) {
    mHovered = false;
    ShowState();
}

void Control::OnEnabled() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ShowState();
}

void Control::OnDisabled() {
    mPressed = mHovered = false;
    ShowState();
}

void Control::RunSavedCalls(const Any& value) {
    if (!IsActiveAndEnabled()) return;
    // Walks a snapshot, so that a called method may change the saved calls.
    for (const SavedCall& call : savedCalls.Snapshot()) {
        if (call.target) call.target->CallByName(call.method, value);
    }
}

void Control::ShowState() {
    const bool locked = !mInteractable && IsActiveAndEnabled();
    // A press dragged off the control looks released, and looks pressed again if the pointer
    // returns before it is let go.
    const bool pressed = mPressed && mHovered;
    if (transition == ControlTransition::Tint && targetGraphic) {
        targetGraphic->SetTint(locked ? disabledTint : pressed ? pressedTint : Color{1, 1, 1, 1});
    } else if (const Ref<Image> image = targetGraphic.As<Image>();
               image && transition == ControlTransition::SpriteSwap) {
        image->SetOverrideSprite(locked ? disabledSprite : pressed ? pressedSprite : nullptr);
    }
}

void Button::OnSubmit() {
    if (!IsOperable()) return;
    RunSavedCalls({});
    onClick();
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    return mToggles.FirstWhere([](Ref<Toggle> toggle) { return toggle && toggle->IsOn(); });
}

void ToggleGroup::SwitchAllOff() { SwitchOffAllBut(nullptr); }

void ToggleGroup::SwitchOffAllBut(Ref<Toggle> kept) {
    mToggles.RemoveIf([](Ref<Toggle> toggle) { return !toggle; });
    // Each SetIsOn runs listeners, which may alter the list or destroy a toggle; hence the
    // snapshot and the second check for an empty reference.
    for (const Ref<Toggle> toggle : mToggles.Snapshot()) {
        if (toggle && toggle != kept) toggle->SetIsOn(false);
    }
}

void Toggle::SetIsOn(bool on) {
    // Storing the value before anything else runs makes a nested call with the same value return
    // here.
    if (std::exchange(mIsOn, on) == on) return;
    // The others go off, and raise their events, before this toggle reports that it is on.
    if (on && mGroup) mGroup->SwitchOffAllBut(this);
    ShowCheckMark();
    RunSavedCalls(mIsOn);
    onValueChanged(mIsOn);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (mGroup) mGroup->mToggles.Remove(this);
    mGroup = group;
    if (!group) return;
    group->mToggles.Add(this);
    // The newcomer wins over a toggle already on. An inactive one leaves the group alone until
    // OnEnabled.
    if (mIsOn && IsActiveAndEnabled()) group->SwitchOffAllBut(this);
}

void Toggle::OnSubmit() {
    // Binds only taps and submits; code can still switch the last toggle off through SetIsOn, as
    // SwitchAllOff does.
    const bool mustStayOn = mIsOn && detail::IfEnabled(mGroup) && !mGroup->allowSwitchOff;
    if (IsOperable() && !mustStayOn) SetIsOn(!mIsOn);
}

void Toggle::OnEnabled() {
    Control::OnEnabled();
    if (mIsOn && mGroup) mGroup->SwitchOffAllBut(this);
    ShowCheckMark();
}

void Toggle::ShowCheckMark() {
    if (checkMark) checkMark->SetTint(checkMark->Tint().WithAlpha(mIsOn ? 1 : 0));
}

}  // namespace kage
