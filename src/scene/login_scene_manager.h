// Sets up the login scene.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class LoginSceneManager : public Manager<LoginSceneManager> {
public:
    // Opens the role panel in place of the login panel.
    static inline bool openRoleLogin = true;
};

}  // namespace kage
