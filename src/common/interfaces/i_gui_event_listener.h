// The click handlers of elements, for the patches, which run before there is a panel manager: GUIEventListener
// (ui/widgets/gui_event_listener.h) implements it, and one is installed for good as the program loads.
#pragma once

#include "base/annotations.h"
#include "base/delegate.h"
#include "base/ref.h"

namespace kage {

class SceneObject;

class NO_SCRIPT IGUIEventListener {
public:
    // A click on the element, whose listener is added if it has none, calls this from then on, in place of any earlier
    // one.
    virtual void SetOnClick(Ref<SceneObject> element, Delegate<void(Ref<SceneObject>)> onClick) = 0;

protected:
    ~IGUIEventListener() = default;
};

}  // namespace kage
