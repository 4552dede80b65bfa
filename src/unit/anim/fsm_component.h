// Holds a unit's current logical state. Any state may follow any other, the last call wins, and entering the current
// state again runs its entry work again. The unit base adds it to players and to the NPC kinds that fight.
#pragma once

#include <string>

#include "base/shared.h"
#include "engine/core/component.h"
#include "unit/anim/ifsm_state.h"

namespace kage {

class IUnitObject;

class FSMComponent : public Component {
public:
    // Set by the unit base before Init.
    Ref<IUnitObject> UnitObject;

    void Init();
    // Nothing changes for a unit without an animator driver. A name that is not a state's throws OutOfRange, and the
    // unit is left with no state.
    void EnterState(std::string name);
    bool InState(std::string_view name) const;
    // Throws NullReference when there is no state.
    std::string GetCurrentState() const;
    // Attack or skill.
    bool InSkillMovingState() const;
    // No state, idle, run or CS.
    bool InNotFightingState() const;
    void OnUpdate();
    void Clear();

    // None after Init, after Clear and after a failed transition.
    Shared<IFSMState> mState;
};

}  // namespace kage
