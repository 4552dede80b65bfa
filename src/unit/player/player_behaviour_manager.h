// Which automatic activity drives the local player at the moment, so that starting one ends the others: switching to
// any activity but auto-battle and the base area ends auto-battle, and for a player in a team also team following.
#pragma once

#include <cstdint>

#include "base/annotations.h"
#include "base/shared.h"

namespace kage {

// Scripts use these values.
enum class ActionBehaviour : int32_t {
    NONE = 0,
    TASK = 1,
    LOOK_FOR_MAP_ITEM = 2,
    TEAM_FOLLOW = 3,
    AUTO_FIGHT = 4,
    NPC_FOLLOW = 5,
    P2P_PATH = 6,
    LORD_FOLLOW = 7,
    BASE_AERE = 8,
};

class PlayerBehaviourManager {
public:
    // Made on first use and never destroyed.
    PROPERTY static Shared<PlayerBehaviourManager> Instance();

    // The value is stored before any event is raised, so a listener that sets it again sees the new value.
    void SetAction(ActionBehaviour ab);
    ActionBehaviour GetAction() const { return mCurrAction; }
    // Forgets the value with no other effect.
    void Reset() { mCurrAction = ActionBehaviour::NONE; }

private:
    ActionBehaviour mCurrAction = ActionBehaviour::NONE;
};

}  // namespace kage
