// Holds calls back until the local player's unit can take them.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class RoleSafeCallbackManager : public Manager<RoleSafeCallbackManager> {};

}  // namespace kage
