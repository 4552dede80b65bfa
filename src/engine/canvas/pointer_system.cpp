/*
 * Turns touches into messages for the components under them. Once a frame ProcessPointers lets go
 * of fingers that have no continuing touch, updates the selected object and passes each touch to
 * Follow, which presses a new finger, or else hovers, drags and perhaps releases it. Press picks
 * the click, press and drag targets that Drag and Release rely on later. Messages go through Tell,
 * which also answers whether an object has a handler at all; FindHandler uses that to climb to the
 * nearest one.
 */
#include "engine/canvas/pointer_system.h"

#include "base/dynamic_cast.h"
#include "base/map.h"
#include "engine/canvas/internal/canvas_tree.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"

namespace kage {
namespace {

using Message = PointerMessage;

struct Finger {
    PointerEvent event;
    // The objects that it has entered and not left, innermost first.
    List<Ref<SceneObject>> entered;
    // False from Release until a later frame removes the finger, so that ProcessPointers does not
    // release it twice.
    bool isDown = true;
};

Map<int, Shared<Finger>> gFingers;
Ref<SceneObject> gSelected;

// Without `deliver` it only says whether the object has a running Handler.
template <class Handler>
bool Tell(Ref<SceneObject> object, std::string_view step, bool deliver, const auto& call) {
    if (!object) return false;
    bool handled = false;
    for (const Ref<Component> component : object->GetComponents<Component>()) {
        // The handler interfaces do not derive from Component, hence the dynamic cast. Each
        // component is checked just before its call, so one that an earlier handler disabled is
        // skipped.
        Handler* handler = DynamicCast<Handler>(component.Get());
        if (!handler || !component->IsActiveAndEnabled()) continue;
        handled = true;
        if (deliver) Guarded(typeid(*handler), step, [&] { call(*handler); });
    }
    return handled;
}

template <class Handler>
bool Tell(Ref<SceneObject> object, std::string_view step, void (Handler::*method)(PointerEvent&), PointerEvent* event) {
    return Tell<Handler>(object, step, event != nullptr, [&](Handler& handler) { (handler.*method)(*event); });
}

// With no event it only asks.
bool Dispatch(Ref<SceneObject> object, Message message, PointerEvent* event) {
    switch (message) {
        case Message::Enter:
            return Tell(object, "OnPointerEnter", &HoverHandler::OnPointerEnter, event);
        case Message::Exit:
            return Tell(object, "OnPointerExit", &HoverHandler::OnPointerExit, event);
        case Message::Down:
            return Tell(object, "OnPointerDown", &PressHandler::OnPointerDown, event);
        case Message::Up:
            return Tell(object, "OnPointerUp", &PressHandler::OnPointerUp, event);
        case Message::Click:
            return Tell(object, "OnPointerClick", &ClickHandler::OnPointerClick, event);
        case Message::DragPossible:
            return Tell(object, "OnDragPossible", &DragHandler::OnDragPossible, event);
        case Message::BeginDrag:
            return Tell(object, "OnBeginDrag", &DragHandler::OnBeginDrag, event);
        case Message::Drag:
            return Tell(object, "OnDrag", &DragHandler::OnDrag, event);
        case Message::EndDrag:
            return Tell(object, "OnEndDrag", &DragHandler::OnEndDrag, event);
        case Message::Drop:
            return Tell(object, "OnDrop", &DropHandler::OnDrop, event);
        case Message::Submit:
            // OnSubmit takes no event; here the pointer only decides between delivering and
            // asking.
            return Tell<SubmitHandler>(object, "OnSubmit", event != nullptr, std::mem_fn(&SubmitHandler::OnSubmit));
    }
    return false;
}

void TellSelection(Ref<SceneObject> object, std::string_view step, void (SelectionHandler::*method)()) {
    Tell<SelectionHandler>(object, step, true, std::mem_fn(method));
}

Ref<SceneObject> ParentOf(Ref<SceneObject> object) {
    const Ref<SceneTransform> parent = object->Transform()->Parent();
    return parent ? parent->Object() : nullptr;
}

void Hover(Finger& finger, Ref<SceneObject> target) {
    finger.event.hovered = target;
    List<Ref<SceneObject>> chain;
    for (; target; target = ParentOf(target)) chain.Add(target);
    // Only the difference is told: moving from one button to another in the same panel exits the
    // first and enters the second, and the panel hears nothing. The new chain is stored before any
    // handler runs.
    const List<Ref<SceneObject>> before = std::exchange(finger.entered, chain);
    for (const Ref<SceneObject> object : before) {
        if (!chain.Contains(object)) Dispatch(object, Message::Exit, &finger.event);
    }
    for (const Ref<SceneObject> object : chain) {
        if (!before.Contains(object)) Dispatch(object, Message::Enter, &finger.event);
    }
}

void Press(Finger& finger) {
    PointerEvent& event = finger.event;
    const Ref<SceneObject> hit = event.currentHit.object;
    event.pressPosition = event.position;
    event.pressHit = event.currentHit;
    event.eligibleForClick = true;

    const bool withinSelection = hit && gSelected && hit->Transform()->IsChildOf(gSelected->Transform());
    // This comes before the press is sent, so an object that selects itself in OnPointerDown stays
    // selected. A press on the selected object or below it keeps the selection.
    if (!withinSelection) PointerSystem::SetSelected(nullptr);
    Hover(finger, hit);

    // An object that only takes clicks is pressed too, unless one above it takes presses.
    const Ref<SceneObject> pressed = PointerSystem::FindHandler(hit, Message::Down);
    event.clickTarget = PointerSystem::FindHandler(hit, Message::Click);
    event.pressTarget = pressed ? pressed : event.clickTarget;
    event.dragTarget = PointerSystem::FindHandler(hit, Message::Drag);
    Dispatch(pressed, Message::Down, &event);
    Dispatch(event.dragTarget, Message::DragPossible, &event);
}

void Drag(PointerEvent& event) {
    if (!event.dragTarget || event.delta == Vector2{}) return;
    if (!event.dragging) {
        // Travel is measured from the press, so slow movement adds up over frames. The frame that
        // passes the threshold sends both OnBeginDrag and OnDrag.
        const float travel = Vector2::Distance(event.position, event.pressPosition);
        if (event.useDragThreshold && travel < PointerSystem::kDragThreshold) return;
        event.dragging = true;
        Dispatch(event.dragTarget, Message::BeginDrag, &event);
    }
    // Another object took the drag, so the press ends early and no click follows. The target is
    // emptied to keep Release from sending a second OnPointerUp. An object that is both press and
    // drag target keeps its click.
    if (event.pressTarget != event.dragTarget) {
        event.eligibleForClick = false;
        Dispatch(std::exchange(event.pressTarget, nullptr), Message::Up, &event);
    }
    Dispatch(event.dragTarget, Message::Drag, &event);
}

void Release(Finger& finger, bool canceled) {
    PointerEvent& event = finger.event;
    finger.isDown = false;
    // A canceled finger is over nothing, so it can neither click nor drop, but OnPointerUp and a
    // due OnEndDrag are still sent.
    const Ref<SceneObject> under = canceled ? nullptr : event.currentHit.object;
    Dispatch(event.pressTarget, Message::Up, &event);

    const Ref<SceneObject> clicked = PointerSystem::FindHandler(under, Message::Click);
    if (event.eligibleForClick && clicked == event.clickTarget) Dispatch(clicked, Message::Click, &event);
    event.eligibleForClick = false;
    if (event.dragging) {
        Dispatch(PointerSystem::FindHandler(under, Message::Drop), Message::Drop, &event);
        Dispatch(event.dragTarget, Message::EndDrag, &event);
    }
    event.dragging = false;
    event.pressTarget = event.clickTarget = event.dragTarget = nullptr;
    // An empty target sends an exit to everything still entered. currentHit is left as it is for
    // IsOverInterface.
    Hover(finger, nullptr);
}

void Follow(const Touch& touch) {
    const bool began = touch.phase == TouchPhase::Began;
    if (began) gFingers.Set(touch.fingerId, MakeShared<Finger>());
    const Shared<Finger> finger = gFingers.Get(touch.fingerId);
    // A touch whose start was not seen, or whose finger has been removed, is ignored until it
    // begins anew.
    if (!finger) return;

    PointerEvent& event = finger->event;
    event.pointerId = touch.fingerId;
    event.delta = began ? Vector2{} : touch.position - event.position;
    event.position = touch.position;
    event.currentHit = detail::HitGraphics(touch.position).Get(0);
    if (began) return Press(*finger);

    Hover(*finger, event.currentHit.object);
    Drag(event);
    if (touch.IsOver()) Release(*finger, touch.phase == TouchPhase::Canceled);
}

void ProcessPointers() {
    // A lifted finger is kept for the rest of its frame, in which game code asks whether it was over the interface.
    for (const int id : gFingers.Keys()) {
        const auto goesOn = [id](const Touch& touch) {
            // A touch that begins now does not continue the old finger with that id, so the old
            // one is let go before the new press.
            return touch.fingerId == id && touch.phase != TouchPhase::Began;
        };
        if (std::ranges::any_of(Input::Touches(), goesOn)) continue;
        // One that was lifted while the application was paused has not let go yet.
        if (Finger& finger = *gFingers.At(id); finger.isDown) Release(finger, true);
        gFingers.Remove(id);
    }
    TellSelection(gSelected, "OnUpdateSelected", &SelectionHandler::OnUpdateSelected);
    for (const Touch& touch : Input::Touches().Snapshot()) Follow(touch);
}

const FrameSystem gPointers(FramePhase::Pointer, &ProcessPointers);
const FrameSystem gForgetting(FramePhase::Shutdown, [] { gFingers.Clear(); });

}  // namespace

List<PointerHit> PointerSystem::RaycastAll(Vector2 screen) { return detail::HitGraphics(screen); }

bool PointerSystem::IsOverInterface(int pointerId) {
    for (const auto& [id, finger] : gFingers) {
        // A negative id asks about any finger. Release clears hovered but not currentHit, so a
        // finger lifted in this frame still counts.
        if ((pointerId < 0 || id == pointerId) && finger->event.currentHit.object.Id()) return true;
    }
    return false;
}

Ref<SceneObject> PointerSystem::Selected() { return gSelected; }

void PointerSystem::SetSelected(Ref<SceneObject> object) {
    if (object == gSelected) return;
    TellSelection(std::exchange(gSelected, object), "OnDeselect", &SelectionHandler::OnDeselect);
    // OnDeselect may itself select something. If B replaces A and A's handler selects C, the inner
    // call has already told B of its end and C of its start, so B must not get OnSelect here.
    if (gSelected == object) TellSelection(object, "OnSelect", &SelectionHandler::OnSelect);
}

bool PointerSystem::Send(Ref<SceneObject> object, PointerMessage message, PointerEvent& event) {
    return Dispatch(object, message, &event);
}

Ref<SceneObject> PointerSystem::FindHandler(Ref<SceneObject> object, PointerMessage message) {
    while (object && !Dispatch(object, message, nullptr)) object = ParentOf(object);
    return object;
}

}  // namespace kage
