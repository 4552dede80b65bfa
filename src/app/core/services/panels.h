// The click handlers of the update screen's elements, for the patches, which run before there is a panel manager.
// ui/view implements it over GUIEventListener (ui/view/gui_panels.h).
#pragma once

#include "base/annotations.h"
#include "base/delegate.h"
#include "base/ref.h"

namespace kage {

class SceneObject;

class NO_SCRIPT PanelService {
public:
    // GUIEventListener's: a click on the element, whose listener is added if it has none, calls this from then on, in
    // place of any earlier one.
    virtual void SetOnClick(Ref<SceneObject> element, Delegate<void(Ref<SceneObject>)> onClick) = 0;

protected:
    ~PanelService() = default;
};

}  // namespace kage
