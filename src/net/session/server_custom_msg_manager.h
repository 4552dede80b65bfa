// Passes the custom messages about skills, effects, guild feuds and the display on to those who act on them.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class ServerCustomMsgManager : public Manager<ServerCustomMsgManager> {
public:
    // A second call registers nothing twice.
    void Init();
    void Uninit();
};

}  // namespace kage
