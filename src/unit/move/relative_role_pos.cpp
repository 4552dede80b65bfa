#include "unit/move/relative_role_pos.h"

#include "app/core/client_event_define.h"
#include "app/core/client_event_manager.h"
#include "engine/core/scene_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

void RelativeRolePos::OnFrame() {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    const Ref<RoleObject> role = units ? units->mRoleObject : nullptr;
    const Ref<ClientEventManager> events = ClientEventManager::Instance();
    if (!role || !events) return;
    const Vector3 relative = Object()->Transform()->Position() - role->Position();
    events->DispatchEvent(ClientEventDefine::QteBridRelativePos, Any::Of(relative));
}

}  // namespace kage
