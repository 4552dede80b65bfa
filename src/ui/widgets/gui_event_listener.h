// The components that turn the pointer events of an element into callbacks. Times are game time.
#pragma once

#include <utility>

#include "base/delegate.h"
#include "common/interfaces/i_gui_event_listener.h"
#include "engine/canvas/pointer_event.h"
#include "engine/core/component.h"
#include "ui/widgets/click_series.h"

namespace kage {

class GUIButtonScale;
class GUIPlaySound;

using ElementDelegate = Delegate<void(Ref<SceneObject> element)>;
using ElementBoolDelegate = Delegate<void(Ref<SceneObject> element, bool flag)>;
using ElementVectorDelegate = Delegate<void(Ref<SceneObject> element, Vector2 vector)>;
using ElementPosDelegate = Delegate<void(Ref<SceneObject> element, Vector2 position)>;
using ElementBoolPosDelegate = Delegate<void(Ref<SceneObject> element, bool flag, Vector2 position)>;

// GUIEventListener or GUIEventListenerEx.
enum class ListenerType { Normal, Extend };

class GUIEventListener : public Component,
                         public ClickHandler,
                         public PressHandler,
                         public HoverHandler,
                         public SelectionHandler,
                         public IGUIEventListener {
public:
    // One that is on no element is installed for good (gui_event_listener.cpp).
    using Interface = IGUIEventListener;
    NO_SCRIPT void SetOnClick(Ref<SceneObject> element, ElementDelegate onClick) override {
        Get(element)->onClick = std::move(onClick);
    }

    // The element's listener, which is added if it has none.
    static Ref<GUIEventListener> Get(Ref<SceneObject> element) { return GetOrAdd(element, ListenerType::Normal); }
    static Ref<GUIEventListener> GetOrAdd(Ref<SceneObject> element, ListenerType typeToAdd);
    static void SetSelectedElement(Ref<SceneObject> element);

    // A click within 0.1 s of the last is dropped.
    ElementDelegate onClick;
    ElementDelegate onEnter;
    ElementDelegate onExit;
    ElementBoolDelegate onPress;
    ElementBoolDelegate onPressDown;
    ElementBoolDelegate onPressUp;
    ElementDelegate onSelect;
    ElementDelegate onUpdateSelect;

    // In this mode press and release call nothing; holding calls onPress with false, again and again.
    SAVED bool OpenLongPress = false;
    SAVED float interval = 0.5f;
    SAVED float longPressDelay = 1;
    // False ends a long press.
    void SetIsTouchDown(bool flag) { isTouchDown = flag; }

    Ref<GUIPlaySound> sound;
    Ref<GUIButtonScale> bs;

    void OnPointerClick(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnSelect() override { onSelect(Object()); }
    void OnUpdateSelected() override { onUpdateSelect(Object()); }

private:
    void OnFrame() override;

    bool isTouchDown = false;
    double touchBegin = 0;
    double lastInvokeTime = 0;
    double buttonCD = 0;
};

// Also takes drags, which then no longer reach a scroll view above. The vectors are pixels since the last event.
class GUIEventListenerEx : public GUIEventListener, public DragHandler {
public:
    // A plain listener on the element does not count.
    static Ref<GUIEventListenerEx> Get(Ref<SceneObject> element);

    ElementVectorDelegate onBeginDrag;
    ElementDelegate onEndDrag;
    ElementVectorDelegate onDrag;

    void OnBeginDrag(PointerEvent& event) override { onBeginDrag(Object(), event.delta); }
    void OnDrag(PointerEvent& event) override { onDrag(Object(), event.delta); }
    void OnEndDrag(PointerEvent& event) override;
};

// Calls one of its two callbacks when a series of clicks is over.
class GUIDoubleListener : public Component, public PressHandler {
public:
    static Ref<GUIDoubleListener> Get(Ref<SceneObject> element);

    ElementDelegate onClick;
    ElementDelegate onDoubleClick;
    SAVED float mInterval = ClickSeries::kDefaultInterval;

    void OnPointerDown(PointerEvent& event) override { mDownPos = event.position; }
    void OnPointerUp(PointerEvent& event) override;

private:
    void OnFrame() override;

    ClickSeries mClicks;
    Vector2 mDownPos;
};

// Also tells where the pointer is, in the units of the reference canvas.
class GUIOnClickListener : public Component, public ClickHandler, public PressHandler {
public:
    static Ref<GUIOnClickListener> Get(Ref<SceneObject> element);

    ElementPosDelegate onClick;
    ElementBoolPosDelegate onPress;
    Ref<GUIPlaySound> sound;
    Ref<GUIButtonScale> bs;

    void OnPointerClick(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
};

// Follows a drag, for code that polls.
class GUIDragComponent : public Component, public PressHandler, public DragHandler {
public:
    Action onDragUp;

    // Pixels from where the press began.
    PROPERTY Vector2 LocalPosition() const { return mLocalPosition; }
    PROPERTY bool Pressed() const { return mPressed; }

    void OnPointerDown(PointerEvent&) override { mPressed = true; }
    void OnPointerUp(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override { mLocalPosition = event.position - event.pressPosition; }

private:
    Vector2 mLocalPosition;
    bool mPressed = false;
};

}  // namespace kage
