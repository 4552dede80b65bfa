// Passes the custom messages about skills, effects, guild feuds and the display on to those who act on them.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class VarList;

class ServerCustomMsgManager : public Manager<ServerCustomMsgManager> {
public:
    // A second call registers nothing twice.
    void Init();
    void Uninit();
    // Forwards of the death on the spot that no message id is bound to, for scripts.
    static void OnUnitObjectSituDead(const VarList& args);
    static void OnUnitSituDead(const VarList& args);
};

}  // namespace kage
