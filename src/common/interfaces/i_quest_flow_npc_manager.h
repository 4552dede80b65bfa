// The NPCs that walk quest steps with the player, for the scene changes: QuestFlowNpcManager
// (quest/quest_flow_npc_manager.h) implements it.
#pragma once

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT IQuestFlowNpcManager {
public:
    // On entering a scene, before its units are cleared: the escorts are cached under the scenes they stand in.
    virtual void CheckSceneFlowNpcClear(int sceneId) = 0;
    // Once the scene is set up: the escorts that the player's record keeps come back, once a scene.
    virtual void RecoverNpcDataFromServer() = 0;

protected:
    ~IQuestFlowNpcManager() = default;
};

}  // namespace kage
