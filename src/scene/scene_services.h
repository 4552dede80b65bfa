// The scene managers as the tiers below see them.
#pragma once

namespace kage {

class SceneService;

// Reads the managers there are at each call.
SceneService& SceneManagers();

}  // namespace kage
