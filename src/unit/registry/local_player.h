// The local player, for code that also runs before there is a unit registry.
#pragma once

#include "base/ref.h"
#include "base/shared.h"

namespace kage {

class GameObj;
class RoleObject;

// None before the player's unit exists, or without a registry.
Ref<RoleObject> LocalPlayer();
// Its replicated object, or nothing.
Shared<GameObj> LocalPlayerData();

}  // namespace kage
