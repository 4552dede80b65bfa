// Keeps, for every NPC config id that one of the player's quests concerns, the one marker to show over that NPC and on
// the map. Changes mark the manager dirty; the units and the map are refreshed together a few frames later.
#pragma once

#include <cstdint>
#include <string>

#include "base/list.h"
#include "base/map.h"
#include "base/math.h"
#include "base/ref.h"
#include "engine/core/manager.h"

namespace kage {

class IUnitObject;

struct TaskNpcInfo {
    int64_t npcId = 0;
    // Of the quest flag row; the heaviest marker of an NPC wins.
    int weight = 0;
    // The marker icon.
    std::string flag;
    int sceneId = 0;
    Vector3 pos;
    int taskType = 0;
    int taskState = 0;
    // Of its marker on the map.
    int type = 0;
    int64_t guid = 0;
};

class TaskNpcManager : public Manager<TaskNpcManager> {
public:
    // Config ids below 1, and quest types and states without a flag row, are ignored. On equal weights the later
    // marker wins.
    void AddNpc(int64_t configId, int taskType, int taskState, int sceneId, Vector3 position);
    void RemoveNpc(int64_t configId);
    // The empty text for an NPC without a marker.
    static std::string GetTaskFlag(int64_t configId);
    // A new list, in the order the markers were added.
    static List<Shared<TaskNpcInfo>> GetSceneMapNpcIcon(int sceneId);
    void UpdateTaskNpc(Ref<IUnitObject> unit);
    void Clear();
    PROPERTY bool NeedToUpdate() const { return mNeedToUpdate; }
    void SetNeedToUpdate(bool value) { mNeedToUpdate = value; }

    // Every 10th frame, once the scene is ready.
    void OnUpdate();

    // Outlives scenes and instances.
    static inline Map<int64_t, Shared<TaskNpcInfo>> mTaskNpcDic;

private:
    static constexpr int kRefreshFrames = 10;

    bool mNeedToUpdate = false;
};

}  // namespace kage
