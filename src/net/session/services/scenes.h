// The scenes, for the session below the scene managers (GameSceneManager, LoadingManager, LoginSceneManager), which
// implement it (scene/session_scenes.h). Each call is the manager's of the same name on the manager there is, and
// throws NullReference without one, as that call would.
#pragma once

#include <string>
#include <string_view>

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT SceneService {
public:
    // A game scene is ready and no level is loading; false without either manager.
    virtual bool IsPlaying() const = 0;
    // The game scene's.
    virtual std::string SceneRes() const = 0;
    // Whether the login level opens on the role screen.
    virtual void SetOpenRoleLogin(bool roles) = 0;
    virtual void LoadLevel(std::string_view name) = 0;

protected:
    ~SceneService() = default;
};

}  // namespace kage
