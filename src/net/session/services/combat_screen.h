// The combat screen, for the session, which clears the player's buffs from it as the connection is broken. ui/combat
// implements it (ui/combat/session_combat_screen.h).
#pragma once

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT CombatScreenService {
public:
    // On the open "JoyStickPanel", when it is the combat screen's; nothing without one or without a panel manager.
    virtual void ClearBuffs() = 0;

protected:
    ~CombatScreenService() = default;
};

}  // namespace kage
