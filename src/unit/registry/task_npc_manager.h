// Shows and hides the NPCs that quests call for.
#pragma once

#include "base/list.h"
#include "base/math.h"
#include "engine/core/manager.h"

namespace kage {

struct TaskNpcInfo {
    int64_t npcId = 0;
    Vector3 pos;
    int taskType = 0;
    int taskState = 0;
    // Of its marker on the map.
    int type = 0;
    int64_t guid = 0;
};

class TaskNpcManager : public Manager<TaskNpcManager> {
public:
    void OnUpdate();

    static List<Shared<TaskNpcInfo>> GetSceneMapNpcIcon(int sceneId);
};

}  // namespace kage
