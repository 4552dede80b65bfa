#include "base/not_built.h"

#include "unit/registry/task_npc_manager.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

void UnitObjectManager::FreshUnitEmptyRes() { NOT_BUILT(); }

void UnitObjectManager::ClearAllUnit() { NOT_BUILT(); }

void UnitObjectManager::OnUpdate() { NOT_BUILT(); }

void UnitObjectManager::OnFixedUpdate() { NOT_BUILT(); }

void TaskNpcManager::OnUpdate() { NOT_BUILT(); }

}  // namespace kage
