// The scene managers as the session below them sees them.
#pragma once

namespace kage {

class SceneService;

// Calls the managers there are at each call.
SceneService& SessionScenes();

}  // namespace kage
