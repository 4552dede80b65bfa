/*
 * Looks the player up in the registry on each call and caches nothing, so a result can be null now
 * and set later.
 */
#include "unit/registry/local_player.h"

#include "net/model/game_scene_obj.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

Ref<RoleObject> LocalPlayer() {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    return units ? units->mRoleObject : nullptr;
}

Shared<GameObj> LocalPlayerData() {
    const Ref<RoleObject> player = LocalPlayer();
    return player ? player->DataObject : nullptr;
}

}  // namespace kage
