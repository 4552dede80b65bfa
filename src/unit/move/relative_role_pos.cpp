/*
 * Subtracts the local player's position from this object's on each frame and dispatches the
 * difference as an event; a frame without a player or an event manager sends nothing.
 */
#include "unit/move/relative_role_pos.h"

#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "engine/core/scene_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {

void RelativeRolePos::OnFrame() {
    const Ref<RoleObject> role = LocalPlayer();
    const Ref<ClientEventManager> events = ClientEventManager::Instance();
    if (!role || !events) return;
    const Vector3 relative = Object()->Transform()->Position() - role->Position();
    events->DispatchEvent(ClientEventDefine::QteBridRelativePos, Any::Of(relative));
}

}  // namespace kage
