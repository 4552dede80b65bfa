#include "base/not_built.h"

#include "unit/registry/unit_object_manager.h"

namespace kage {

void UnitObjectManager::CheckNpcDontQuitHide(const std::string&) { NOT_BUILT(); }

void UnitObjectManager::DestroyWorldNPC(const List<Any>&) { NOT_BUILT(); }

void UnitObjectManager::SetRemoveWorldNpc(Ref<IUnitObject>) { NOT_BUILT(); }

}  // namespace kage
