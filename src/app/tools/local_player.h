// The local player, for code that also runs before there is a unit registry.
#pragma once

#include "net/model/game_scene_obj.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

inline Ref<RoleObject> LocalPlayer() {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    return units ? units->mRoleObject : nullptr;
}

// Its replicated object, or nothing.
inline Shared<GameObj> LocalPlayerData() {
    const Ref<RoleObject> player = LocalPlayer();
    return player ? player->DataObject : nullptr;
}

}  // namespace kage
