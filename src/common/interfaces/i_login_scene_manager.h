// The login scenes, for the session: LoginSceneManager (scene/login_scene_manager.h) implements it.
#pragma once

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT ILoginSceneManager {
public:
    // Its openRoleLogin: whether the login level opens on the choice of roles.
    virtual void SetOpenRoleLogin(bool roles) = 0;

protected:
    ~ILoginSceneManager() = default;
};

}  // namespace kage
