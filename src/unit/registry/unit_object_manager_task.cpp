#include "unit/npc/npc_object.h"
#include "unit/registry/task_npc_manager.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

void UnitObjectManager::UpdateTaskStatus() {
    const Ref<TaskNpcManager> markers = TaskNpcManager::Instance();
    if (!markers) return;
    for (const Ref<IUnitObject>& unit : LiveUnits()) {
        if (!unit.As<NpcObject>()) continue;
        const std::string script = unit->Script();
        if (script == "FunctionNpc" || script == "EventNpc") markers->UpdateTaskNpc(unit);
    }
}

// A new unit of any script takes its marker at once.
void UnitObjectManager::UpdateOneNpcTaskStatus(Ref<IUnitObject> unit) {
    if (const Ref<TaskNpcManager> markers = TaskNpcManager::Instance()) markers->UpdateTaskNpc(unit);
}

}  // namespace kage
