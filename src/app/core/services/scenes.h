// The scene managers, for the tiers below theirs (scene/'s LoadingManager and GameSceneManager), which implement it
// (scene/scene_services.h). Each call reads the manager there is at each call, and throws NullReference without one,
// as reading it would; `HasLoading` tells whether there is a loading manager.
#pragma once

#include <string>

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT SceneService {
public:
    virtual bool HasLoading() const = 0;
    // LoadingManager's CurrentSceneName.
    virtual std::string LoadingSceneName() const = 0;
    // GameSceneManager's SceneId: 0 while there is none.
    virtual int GameSceneId() const = 0;

protected:
    ~SceneService() = default;
};

}  // namespace kage
