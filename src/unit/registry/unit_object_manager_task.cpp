/*
 * Refreshes task markers and speech bubbles by walking the registry's live units. Markers go
 * through TaskNpcManager and are skipped when it has no instance, while bubbles and emojis are set
 * on the units directly. Showing a bubble clears the bubbles of all live units first, so bubbles
 * from an earlier call do not stay up beside the new ones.
 */
#include "config/core/text_data.h"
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

namespace kage {

void UnitObjectManager::ShowAndHideNpcBubble(int64_t configID, const std::string& bubble) {
    HideAllNpcBubble();
    // The text is looked up once and given to every live unit with this config id, so several
    // units of one configuration speak together.
    const std::string text = TextData::GetQuestText(bubble);
    for (const Ref<IUnitObject>& unit : LiveUnits()) {
        if (unit->ConfigId() == configID) unit->ShowSpeakUI(true, text, -1);
    }
}

void UnitObjectManager::HideAllNpcBubble() {
    for (const Ref<IUnitObject>& unit : LiveUnits()) unit->ShowSpeakUI(false, "", -1);
}

void UnitObjectManager::HideNpcBubbel(int64_t npcId) {
    for (const Ref<IUnitObject>& unit : LiveUnits()) {
        if (unit->ConfigId() == npcId) unit->ShowSpeakUI(false, "", -1);
    }
}

void UnitObjectManager::HideAllSpeakAndEmoji() {
    for (const Ref<IUnitObject>& unit : LiveUnits()) {
        unit->ShowSpeakUI(false, "", -1);
        unit->ShowEmoji(false, "");
    }
}

}  // namespace kage
