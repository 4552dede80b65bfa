// The scene managers as the tiers below see them.
#pragma once

namespace kage {

class LoadingService;
class SceneService;

// Each calls the manager there is at each call.
SceneService& GameScenes();
LoadingService& SceneLoading();

}  // namespace kage
