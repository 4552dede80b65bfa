// The NPCs that follow the course of a quest.
#pragma once

#include "engine/core/manager.h"

namespace kage {

struct QuestFlowCacheNpc;
struct QuestFlowCachePos;

class QuestFlowNpcManager : public Manager<QuestFlowNpcManager> {
public:
    void OnUpdate();
    static inline bool mRecovered = false;
    NO_SCRIPT static inline List<Shared<QuestFlowCacheNpc>> mQuestFlowNpcList;
    NO_SCRIPT static inline Map<int, Shared<List<Shared<QuestFlowCachePos>>>> mQuestFlowOtherSceneDic;

    void CheckSceneFlowNpcClear(int sceneId);
    // Takes up a flow criterion whose target the player has reached.
    void CheckCreateFlowNpc(int64_t criteriaID);
    // Re-establishes the follow of a flow criterion whose NPCs exist; false when there are none.
    bool CheckRoleFlow(int64_t criteriaID);
    void RecoverNpcDataFromServer();
};

}  // namespace kage
