#include "base/not_built.h"

#include "unit/player/role_control_manager.h"
#include "unit/player/role_prop_query_mgr.h"

namespace kage {

int RolePropQueryMgr::Level() {
    NOT_BUILT();
    return 0;
}

void RoleControlManager::OnUpdate() { NOT_BUILT(); }

void RoleControlManager::SetUnControl(int) { NOT_BUILT(); }

}  // namespace kage
