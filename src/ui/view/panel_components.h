// Small components that panel templates carry. Templates bind their methods by name.
#pragma once

#include "base/list.h"
#include "base/math.h"
#include "engine/canvas/pointer_event.h"
#include "engine/canvas/pointer_system.h"
#include "engine/core/component.h"

namespace kage {

class CelShadingLight;

// Tells the event bus, by the object's name, that a slider moves and that it has been let go.
class UIComponentCallback : public Component, public HoverHandler, public PressHandler {
public:
    void UISliderCallback();
    void OnPointerExit(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
};

class SecondUITools : public Component {
public:
    // Destroys the panel that it is in.
    void CommonClose();
};

// Keeps an element from swallowing input: presses, releases and clicks also reach the next few elements under it.
class PassUIEvent : public Component, public ClickHandler, public PressHandler {
public:
    void OnPointerClick(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override { PassEvent(event, PointerMessage::Down); }
    void OnPointerUp(PointerEvent& event) override { PassEvent(event, PointerMessage::Up); }
    void PassEvent(PointerEvent& data, PointerMessage function);
};

// The camera places of a panel that shows models, which it lights while it is enabled.
class UICreateCamera : public Component {
public:
    // Zero outside the list.
    Vector3 GetPoint(int index) const { return mCameraPoint.Get(index); }
    Vector3 GetRotation(int index) const { return mCameraRotation.Get(index); }

    SAVED List<Vector3> mCameraPoint;
    SAVED List<Vector3> mCameraRotation;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Ref<CelShadingLight> mLight;
};

}  // namespace kage
