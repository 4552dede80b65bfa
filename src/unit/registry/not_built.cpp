#include "base/not_built.h"

#include "unit/registry/unit_object_manager.h"

namespace kage {

void UnitObjectManager::FreshUnitEmptyRes() { NOT_BUILT(); }

void UnitObjectManager::ClearAllUnit() { NOT_BUILT(); }

}  // namespace kage
