/*
 * Passes pointer events on to the delegates of an element's listener, along with its sound and
 * press animation. GUIEventListener also has a long-press mode, in which down and up merely start
 * and stop a hold that OnFrame times. GUIDoubleListener likewise gathers clicks in OnPointerUp and
 * reports them from OnFrame, while GUIOnClickListener adds the pointer's position to its
 * callbacks.
 */
#include "ui/widgets/gui_event_listener.h"

#include "common/log_manager.h"
#include "engine/canvas/pointer_system.h"
#include "engine/core/installed.h"
#include "engine/core/scene_object.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "ui/widgets/gui_button_scale.h"
#include "ui/widgets/gui_play_sound.h"

namespace kage {

namespace {

const InstalledForGood<GUIEventListener> gInstalled;

constexpr double kClickCooldown = 0.1;
constexpr Vector2 kReferenceCanvas{1334, 750};

void ShowPress(Ref<GUIPlaySound> sound, Ref<GUIButtonScale> scale) {
    if (sound) sound->OnPress();
    if (!scale) return;
    scale->OnPress();
    for (const Ref<GUIPlaySound> beside : scale->Object()->GetComponents<GUIPlaySound>()) beside->OnPress();
}

Vector2 OnReferenceCanvas(Vector2 screen) {
    const Ref<Camera> camera = Camera::Main();
    // The middle of the view gives a share of 0.5 by 0.5, so (667, 375) whatever the resolution.
    // Without a main camera the whole screen counts as the view.
    const Vector2 share = camera ? camera->ScreenToViewportPoint({screen.x, screen.y, 0}).XY()
                                 : Vector2{screen.x / Screen::Width(), screen.y / Screen::Height()};
    return Vector2::Scale(share, kReferenceCanvas);
}

}  // namespace

Ref<GUIEventListener> GUIEventListener::GetOrAdd(Ref<SceneObject> element, ListenerType typeToAdd) {
    // A listener that is already there wins, even a plain one when Extend is asked for.
    if (const Ref<GUIEventListener> listener = element->GetComponent<GUIEventListener>()) return listener;
    if (typeToAdd == ListenerType::Extend) return element->AddComponent<GUIEventListenerEx>();
    return element->AddComponent<GUIEventListener>();
}

void GUIEventListener::SetSelectedElement(Ref<SceneObject> element) { PointerSystem::SetSelected(element); }

void GUIEventListener::OnPointerClick(PointerEvent&) {
    // A dropped click does not restart the time: of clicks at 5.00, 5.05 and 5.12, the first and
    // third count.
    if (Time::Now() - buttonCD < kClickCooldown) return;
    buttonCD = Time::Now();
    if (sound) sound->OnClick();
    onClick(Object());
}

void GUIEventListener::OnPointerDown(PointerEvent&) {
    ShowPress(sound, bs);
    if (OpenLongPress) {
        touchBegin = Time::Now();
        isTouchDown = true;
        return;
    }
    onPress(Object(), true);
    onPressDown(Object(), true);
}

void GUIEventListener::OnPointerUp(PointerEvent&) {
    if (bs) bs->OnUp();
    if (OpenLongPress) {
        isTouchDown = false;
        return;
    }
    onPress(Object(), false);
    onPressUp(Object(), false);
}

void GUIEventListener::OnPointerEnter(PointerEvent&) {
    if (sound) sound->OnEnter();
    if (!onEnter) return;
    onEnter(Object());
    LogManager::Log("on enter");
}

void GUIEventListener::OnPointerExit(PointerEvent&) {
    if (sound) sound->OnExit();
    if (onExit) {
        onExit(Object());
        LogManager::Log("on onExit");
    }
    if (OpenLongPress) isTouchDown = false;
}

void GUIEventListener::OnFrame() {
    if (!OpenLongPress || !isTouchDown) return;
    const double now = Time::Now();
    // With the defaults, a hold calls back just after 1 s and then about every 0.5 s.
    // lastInvokeTime outlasts the release, so the interval also holds between two presses.
    if (now - touchBegin <= longPressDelay || now - lastInvokeTime <= interval) return;
    lastInvokeTime = now;
    onPress(Object(), false);
}

Ref<GUIEventListenerEx> GUIEventListenerEx::Get(Ref<SceneObject> element) {
    return element->GetOrAddComponent<GUIEventListenerEx>();
}

void GUIEventListenerEx::OnEndDrag(PointerEvent&) {
    if (sound) sound->OnDragOut();
    onEndDrag(Object());
}

Ref<GUIDoubleListener> GUIDoubleListener::Get(Ref<SceneObject> element) {
    return element->GetOrAddComponent<GUIDoubleListener>();
}

void GUIDoubleListener::OnPointerUp(PointerEvent& event) {
    // The release must be at the very point of the press, so a drag is no click.
    if (event.position == mDownPos) mClicks.Count();
}

void GUIDoubleListener::OnFrame() {
    // Zero calls nothing, one click calls onClick, and a longer series counts as a double click.
    if (const int clicks = mClicks.TakeIfOver(mInterval)) (clicks == 1 ? onClick : onDoubleClick)(Object());
}

Ref<GUIOnClickListener> GUIOnClickListener::Get(Ref<SceneObject> element) {
    return element->GetOrAddComponent<GUIOnClickListener>();
}

void GUIOnClickListener::OnPointerClick(PointerEvent& event) {
    if (sound) sound->OnClick();
    onClick(Object(), OnReferenceCanvas(event.position));
}

void GUIOnClickListener::OnPointerDown(PointerEvent& event) {
    ShowPress(sound, bs);
    onPress(Object(), true, OnReferenceCanvas(event.position));
}

void GUIOnClickListener::OnPointerUp(PointerEvent& event) {
    onPress(Object(), false, OnReferenceCanvas(event.position));
    if (bs) bs->OnUp();
}

void GUIDragComponent::OnPointerUp(PointerEvent&) {
    // Cleared first, so that onDragUp already sees Pressed as false. The callback also follows a
    // press without a drag, and LocalPosition then still has the last drag's value.
    mPressed = false;
    onDragUp();
}

}  // namespace kage
