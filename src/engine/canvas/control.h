// The base of the widgets that a player operates, and the two simplest.
#pragma once

#include <string>

#include "engine/canvas/graphic.h"
#include "engine/canvas/pointer_event.h"
#include "engine/canvas/sprite.h"

namespace kage {

class Toggle;

enum class ControlTransition { None, Tint, SpriteSwap };

// A public method that a template binds to a control; it is given the control's value if it takes an argument.
struct SavedCall {
    SAVED Ref<Component> target;
    SAVED std::string method;
};

// Shows on its target graphic whether it is pressed or locked, and becomes the selection when pressed.
class Control : public CanvasComponent, public PressHandler, public HoverHandler, public SelectionHandler {
public:
    // By default the graphic of its own object.
    SAVED Ref<Graphic> targetGraphic;
    SAVED ControlTransition transition = ControlTransition::Tint;
    SAVED Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    SAVED Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
    SAVED Shared<Sprite> pressedSprite;
    SAVED Shared<Sprite> disabledSprite;
    // Called before the listeners of the control's event; clearing that event leaves them.
    SAVED List<SavedCall> savedCalls;

    SAVED bool Interactable() const { return mInteractable; }
    void SetInteractable(bool interactable);
    // Whether it is running and neither it nor a group above has been locked.
    bool IsOperable() const;
    void Select();

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void RunSavedCalls(const Any& value);

private:
    void ShowState();

    bool mInteractable = true;
    bool mPressed = false;
    bool mHovered = false;
};

class Button : public Control, public ClickHandler, public SubmitHandler {
public:
    Event<void()> onClick;

    void OnPointerClick(PointerEvent&) override { OnSubmit(); }
    void OnSubmit() override;
};

// Keeps at most one of the toggles that name it on.
class ToggleGroup final : public CanvasComponent {
public:
    // Whether a tap on the one that is on switches it off.
    SAVED bool allowSwitchOff = false;

    PROPERTY Ref<Toggle> ActiveToggle() const;
    void SwitchAllOff();

private:
    friend class Toggle;

    void SwitchOffAllBut(Ref<Toggle> kept);

    List<Ref<Toggle>> mToggles;
};

class Toggle : public Control, public ClickHandler, public SubmitHandler {
public:
    // Visible while it is on.
    SAVED Ref<Graphic> checkMark;
    // Raised by code's changes too.
    Event<void(bool)> onValueChanged;

    SAVED bool IsOn() const { return mIsOn; }
    void SetIsOn(bool on);
    SAVED Ref<ToggleGroup> Group() const { return mGroup; }
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(PointerEvent&) override { OnSubmit(); }
    void OnSubmit() override;

protected:
    void OnEnabled() override;

private:
    void ShowCheckMark();

    bool mIsOn = false;
    Ref<ToggleGroup> mGroup;
};

}  // namespace kage
