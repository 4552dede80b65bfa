// The sample village's colliders, for camera fixtures that frame a player among its houses, walls and pond.
#pragma once

#include "base/ref.h"

namespace kage {

class SceneObject;

// A copy of the village's colliders in the current scene; none when the sample has no such template, which the
// tests assert first.
Ref<SceneObject> LoadVillageColliders();

}  // namespace kage
