// The game scene that the player is in, for the tiers below the scenes' (scene/'s GameSceneManager), which implements
// it (scene/scene_services.h). Each call reads the manager there is, and throws NullReference without one, as a
// direct read would; `Exists` tells whether there is one.
#pragma once

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT SceneService {
public:
    virtual bool Exists() const = 0;
    // 0 while there is none.
    virtual int SceneId() const = 0;

protected:
    ~SceneService() = default;
};

}  // namespace kage
