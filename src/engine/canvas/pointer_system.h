// Turns touches into the events of pointer_event.h, once a frame and before any OnFrame.
#pragma once

#include "base/list.h"
#include "engine/canvas/pointer_event.h"

namespace kage {

enum class PointerMessage { Enter, Exit, Down, Up, Click, DragPossible, BeginDrag, Drag, EndDrag, Drop, Submit };

class PointerSystem {
public:
    // How far, in pixels, a finger moves before its press becomes a drag.
    static constexpr float kDragThreshold = 10;

    // Every graphic that takes hits at a screen point, topmost first.
    static List<PointerHit> RaycastAll(Vector2 screen);
    // Whether that finger is on a graphic; with no id, whether any is.
    static bool IsOverInterface(int pointerId = -1);

    PROPERTY static Ref<SceneObject> Selected();
    static void SetSelected(Ref<SceneObject> object);

    // To the handlers of that object only; says whether it has any.
    static bool Send(Ref<SceneObject> object, PointerMessage message, PointerEvent& event);
    // The nearest object, from this one upwards, that handles the message.
    static Ref<SceneObject> FindHandler(Ref<SceneObject> object, PointerMessage message);
};

}  // namespace kage
