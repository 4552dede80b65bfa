// Lays out a game scene's spawn points of the NPCs that exist on this client alone, from the client-created NPC
// table, leaving out the rows that the quality setting drops.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class ClientCreateNpcManager : public Manager<ClientCreateNpcManager> {
public:
    // At the end of a game scene's set-up; the spawn points go with the scene.
    void CreateSceneClientCreateNpc(int sceneId);
    // When a level load starts.
    void UnLoad() {}
};

}  // namespace kage
