// The NPCs that walk quest steps with the player, for the scene changes: what they ask of the escorts' manager
// (quest's QuestFlowNpcManager), over which quest implements it (quest/quest_flow_npc_service.h). Each call is the
// manager's of the same name on the manager there is, and throws NullReference without one, as that call would.
#pragma once

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT QuestFlowNpcService {
public:
    // On entering a scene, before its units are cleared: the escorts are cached under the scenes they stand in.
    virtual void CheckSceneFlowNpcClear(int sceneId) = 0;
    // Once the scene is set up: the escorts that the player's record keeps come back, once a scene.
    virtual void RecoverNpcDataFromServer() = 0;

protected:
    ~QuestFlowNpcService() = default;
};

}  // namespace kage
