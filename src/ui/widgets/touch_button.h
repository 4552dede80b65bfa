// A virtual button, which tells when it goes down, while it is held, and when it comes up.
#pragma once

#include "base/delegate.h"
#include "engine/canvas/control.h"
#include "ui/widgets/touch_control.h"

namespace kage {

class Image;

class TouchButton : public TouchControl, public HoverHandler, public PressHandler, public DragHandler {
public:
    Event<void()> onEnter;
    Event<void()> onOut;
    Event<void()> onDown;
    Event<void()> onPressed;
    Event<void(float)> onPressedValue;
    Event<void()> onUp;
    Event<void(PointerEvent&)> onDownEvent;
    Event<void(PointerEvent&)> onDrag;

    // The key "Jump" is the space bar.
    SAVED TouchAxis axis{.name = "Button", .keyAxis = "Jump"};
    SAVED Shared<Sprite> normalSprite;
    SAVED Color normalColor{1, 1, 1, 1};
    SAVED Shared<Sprite> pressedSprite;
    SAVED Color pressedColor{1, 1, 1, 1};

    // A button that is not enabled looks pressed, and takes no hits.
    void SetButtonEnabled(bool enabled);
    // Logs the class of each call's target.
    void DispatchEvent(const List<SavedCall>& calls) const;

    void UpdateControlState() override;
    void SetVisible(bool forceUnvisible) override;
    void SetActivated() override;
    void DoActionBeforeEndOfFrame() override { axis.DoGravity(); }
    NO_SCRIPT const TouchAxis* FindAxis(std::string_view name) const override {
        return axis.name == name ? &axis : nullptr;
    }

    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override { onDrag(event); }
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;

private:
    void OnFirstFrame() override;
    void OnDisabled() override;

    void SimulateKey();
    void LetGo();
    void ApllyState();
    void Look(bool pressed);
    // The image beside it, looked for again only while there is none.
    Ref<Image> FoundImage();

    // The control that had the finger before it slid onto this one.
    Ref<SceneObject> previousDargObject;
    Ref<Image> mImage;
    bool isOnPress = false;
    bool isOnTouch = false;
    bool mButtonEnabled = true;
};

}  // namespace kage
