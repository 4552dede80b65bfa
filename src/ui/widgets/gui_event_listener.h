// Turns the pointer events of an element into callbacks.
#pragma once

#include "base/delegate.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"

namespace kage {

class GUIEventListener : public Component {
public:
    static Ref<GUIEventListener> Get(Ref<SceneObject> element);
    Delegate<void(Ref<SceneObject>)> onClick;
};

}  // namespace kage
