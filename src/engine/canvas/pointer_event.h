// What the pointer system tells components, and the interfaces by which a component asks to be told.
#pragma once

#include "base/annotations.h"
#include "base/math.h"
#include "base/ref.h"

namespace kage {

class Camera;
class SceneObject;

struct PointerHit {
    Ref<SceneObject> object;
    // Nothing on an overlay canvas.
    Ref<Camera> camera;
    int sortingOrder = 0;
};

// The state of one finger, from its press to its release. Positions are screen pixels from the lower left. A handler
// may change the targets, and so take the finger over.
class PointerEvent : public Tracked {
public:
    int pointerId = 0;
    Vector2 position;
    // Since the last event.
    Vector2 delta;
    Vector2 pressPosition;
    // The topmost graphic under the finger now, and at the press.
    PointerHit currentHit;
    PointerHit pressHit;
    Ref<SceneObject> hovered;
    Ref<SceneObject> pressTarget;
    // What takes a click at the press: the release over it clicks it, even if the graphic pressed has gone since, as
    // a list's cell lets parts of it over it come and go.
    Ref<SceneObject> clickTarget;
    Ref<SceneObject> dragTarget;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    PROPERTY Ref<Camera> PressCamera() const { return pressHit.camera; }
};

// Unless a handler says otherwise, an event goes to the nearest object, from the hit graphic upwards, that has an
// enabled component with that handler, and there to every such component.

// Told on the hit object and on all its ancestors. A finger enters at its press and exits at its release.
class NO_SCRIPT HoverHandler {
public:
    virtual void OnPointerEnter(PointerEvent&) {}
    virtual void OnPointerExit(PointerEvent&) {}
};

// The release goes to where the press went. It comes early if another object starts a drag.
class NO_SCRIPT PressHandler {
public:
    virtual void OnPointerDown(PointerEvent&) {}
    virtual void OnPointerUp(PointerEvent&) {}
};

// After the release, if that is over the object that was pressed.
class NO_SCRIPT ClickHandler {
public:
    virtual void OnPointerClick(PointerEvent&) = 0;
};

class NO_SCRIPT DragHandler {
public:
    // At the press, before it is known whether a drag will follow.
    virtual void OnDragPossible(PointerEvent&) {}
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent&) {}
    virtual void OnEndDrag(PointerEvent&) {}
};

// Told under the finger when a drag is released, before the dragged object's OnEndDrag.
class NO_SCRIPT DropHandler {
public:
    virtual void OnDrop(PointerEvent&) = 0;
};

// A press elsewhere ends the selection; a handler that wants it asks with PointerSystem::SetSelected.
class NO_SCRIPT SelectionHandler {
public:
    virtual void OnSelect() {}
    // In every frame while it is selected.
    virtual void OnUpdateSelected() {}
    virtual void OnDeselect() {}
};

// Activation without a pointer; only code sends it.
class NO_SCRIPT SubmitHandler {
public:
    virtual void OnSubmit() = 0;
};

}  // namespace kage
