// The managers that a scene switch calls on, for tests and benchmarks that switch scenes.
#pragma once

#include "engine/core/scene_object.h"

namespace kage {

// Adds the scene's own managers and their neighbours to `launch`, with empty stages of tables that finish in a frame.
void AddSceneManagers(SceneObject& launch);

}  // namespace kage
