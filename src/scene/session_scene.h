// The scene managers as the tiers below see them.
#pragma once

namespace kage {

class SceneService;

// Calls the managers there are at each call.
SceneService& SessionScene();

}  // namespace kage
