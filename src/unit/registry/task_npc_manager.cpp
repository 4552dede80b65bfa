/*
 * Markers come in through AddNpc and RemoveNpc, which edit the shared map and raise mNeedToUpdate.
 * OnUpdate later turns that flag into one refresh of the units and the map, so several changes
 * within a few frames cost a single pass. The getters read the map directly and so show a change
 * before that refresh has run.
 */
#include "unit/registry/task_npc_manager.h"

#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/world/quest_data.h"
#include "engine/core/time.h"
#include "scene/game_scene_manager.h"
#include "unit/base/i_unit_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

void TaskNpcManager::AddNpc(int64_t configId, int taskType, int taskState, int sceneId, Vector3 position) {
    if (configId < 1) return;
    const Shared<QuestShowFlagInfo> row = QuestData::GetQuestShowFlagInfo(taskType, taskState);
    if (!row) return;
    auto info = MakeShared<TaskNpcInfo>();
    info->npcId = configId;
    info->flag = row->FlagIcon;
    info->weight = row->Weight;
    info->sceneId = sceneId;
    info->pos = position;
    info->taskType = taskType;
    info->taskState = taskState;
    const Shared<TaskNpcInfo> old = mTaskNpcDic.Get(configId);
    // An NPC that holds a marker of weight 5 keeps it against a new one of 3, but gives it up to a
    // new 5 or 8.
    if (!old || info->weight >= old->weight) mTaskNpcDic.Set(configId, info);
    mNeedToUpdate = true;
}

void TaskNpcManager::RemoveNpc(int64_t configId) {
    // Removing an id that has no marker leaves the flag alone and so causes no refresh.
    if (mTaskNpcDic.Remove(configId)) mNeedToUpdate = true;
}

std::string TaskNpcManager::GetTaskFlag(int64_t configId) {
    const Shared<TaskNpcInfo> info = mTaskNpcDic.Get(configId);
    return info ? info->flag : std::string();
}

List<Shared<TaskNpcInfo>> TaskNpcManager::GetSceneMapNpcIcon(int sceneId) {
    List<Shared<TaskNpcInfo>> icons;
    for (const auto& [id, info] : mTaskNpcDic) {
        if (info->sceneId == sceneId) icons.Add(info);
    }
    return icons;
}

void TaskNpcManager::UpdateTaskNpc(Ref<IUnitObject> unit) {
    if (unit) unit->UpdateTaskInfo(GetTaskFlag(unit->ConfigId()));
}

void TaskNpcManager::Clear() { mTaskNpcDic.Clear(); }

void TaskNpcManager::OnUpdate() {
    if (Time::FrameCount() % kRefreshFrames != 0 || !mNeedToUpdate) return;
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    // While the scene is not ready the flag stays set, so the refresh is tried again 10 frames
    // later.
    if (!scenes || !scenes->SceneReady()) return;
    if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance()) units->UpdateTaskStatus();
    ClientEventManager::Instance()->DispatchEvent(ClientEventDefine::UpdateMapTaskNpcIcon);
    mNeedToUpdate = false;
}

}  // namespace kage
