// The NPCs that exist on this client alone.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class ClientCreateNpcManager : public Manager<ClientCreateNpcManager> {
public:
    void CreateSceneClientCreateNpc(int sceneId);
    void UnLoad() {}
};

}  // namespace kage
