// Adds a row of components to one object.
#pragma once

#include "engine/core/scene_object.h"

namespace kage {

// In order: each has run its creation step before the next is added.
template <class... Components>
void AddComponents(SceneObject& object) {
    (object.AddComponent<Components>(), ...);
}

}  // namespace kage
