/*
 * Works out a quest's next destination from its record and the config tables, then refines it with
 * live units. GetAutoFindPathObj takes the NPC and position from the first running criterion or
 * from the quest's own row. GetNpcUnitPos calls it and, when a lookup is asked for, replaces the
 * table position with that of the unit GetUnit finds.
 */
#include "quest/quest_data_provider.h"

#include "config/world/quest_data.h"
#include "config/world/quest_data_item.h"
#include "net/model/game_scene_obj.h"
#include "quest/quest_types.h"
#include "unit/base/i_unit_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// A quest in progress; the server also reports 5 for one that leads on like it.
bool LeadsByCriteria(int taskState) { return taskState == QuestDataItem::kDoing || taskState == 5; }

}  // namespace

void QuestDataProvider::GetAutoFindPathObj(const Shared<QuestDataItem>& data, int64_t& npcId, int64_t& taskId,
                                           std::optional<Vector3>& pos, bool& getPos) {
    if (!data) return;
    if (!data->SubQuestList.IsEmpty() && LeadsByCriteria(data->taskState)) {
        for (const Shared<SubQuestDataItem>& sub : data->SubQuestList) {
            if (!sub || sub->subTaskState != QUEST_CRITERIA_STATUS_DOING) continue;
            const Shared<QuestCriteriaItem> criteria = QuestCriteriaData::GetQuestCriteriaItem(sub->subTaskId);
            // A running criterion without a config row is passed over, and the next one is tried.
            if (!criteria) continue;
            taskId = criteria->ID;
            switch (criteria->CriteriaType) {
                case QUEST_CRITERIA_TYPE_TALK:
                case QUEST_CRITERIA_TYPE_PASS_CHAPTER_SCENE:
                    npcId = criteria->TargetNpc;
                    pos = criteria->TargetNpcPos;
                    getPos = false;
                    break;
                case QUEST_CRITERIA_TYPE_PROGRESS:
                    // The zero id makes GetNpcUnitPos skip the unit search, so the criterion's
                    // fixed position stands although getPos is true.
                    npcId = 0;
                    pos = criteria->Position;
                    getPos = true;
                    break;
                default:
                    npcId = criteria->TargetNpc;
                    pos = criteria->TargetNpcPos;
                    getPos = true;
                    break;
            }
            return;
        }
        // With no usable criterion the outputs stay as the caller left them, taskId included; the
        // quest's own row is not consulted.
        return;
    }
    // Set before the row lookup, so the quest id comes back even when the table has no row for it.
    taskId = data->taskId;
    const Shared<QuestItem> quest = QuestData::GetQuestItem(data->taskId);
    if (!quest) return;
    if (data->taskState == QuestDataItem::kCanSubmit) {
        npcId = quest->SubmitNpc;
        pos = quest->SubmitNpcPos;
        getPos = false;
    } else if (data->taskState == QuestDataItem::kCanAccept) {
        npcId = quest->AcceptNpc;
        pos = quest->AcceptNpcPos;
        getPos = false;
    }
}

void QuestDataProvider::GetNpcUnitPos(const Shared<QuestDataItem>& data, bool& flag, int64_t& npcId,
                                      std::optional<Vector3>& pos, bool& found) {
    // Cleared first, because GetAutoFindPathObj writes just what its rules decide and the caller's
    // old values would otherwise come through.
    flag = false;
    npcId = 0;
    pos.reset();
    found = false;
    int64_t taskId = 0;
    bool getPos = false;
    GetAutoFindPathObj(data, npcId, taskId, pos, getPos);
    if (getPos && npcId > 0) {
        Ref<IUnitObject> unit;
        found = GetUnit(npcId, unit);
        // A dead unit still counts as found, but pos then keeps the table position.
        if (found && unit->DataObject && unit->DataObject->QueryPropInt("Dead") != 1) pos = unit->Position();
    }
    flag = pos.has_value();
}

void QuestDataProvider::GetUnit(int64_t npcId, Ref<IUnitObject>& unit, bool& found) { found = GetUnit(npcId, unit); }

// Without a unit manager the result is the same as for no match: an empty unit and false.
bool QuestDataProvider::GetUnit(int64_t npcId, Ref<IUnitObject>& unit) {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    unit = units ? units->FindNearestUnitObjectByConfigId(npcId) : Ref<IUnitObject>();
    return static_cast<bool>(unit);
}

}  // namespace kage
