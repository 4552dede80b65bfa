// The skills of one unit: its current skill and the steps that play it.
#pragma once

#include <cstdint>
#include <string>

#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

class IUnitObject;

class SkillComponent : public Component {
public:
    // Set by the unit base before it is initialised.
    Ref<IUnitObject> UnitObject;
    void Init();
    void OnUpdate();
    void Clear();

    // A queued bow attack: the local player, as an untransformed archer, pressed attack while idle or running.
    bool ArrowAttackCommand = false;
    // Reset by the idle, run and clear-state behaviours of the local player.
    int RemoteStep = 0;

    // Fires the queued bow attack, if there is one, as one step of the combo.
    void OnArrowAttackCommandEvent();
    // Ends the local player's movement of the current skill; nothing for other units.
    void OnSkillMovementCompleteCallback();
    // Whether the player may steer during the current skill.
    bool SkillControlState();

    // The server's index of the running cast, which hit reports and step states carry.
    int64_t SkillIndex = 0;
    // The aim point of the unit's ranged attack, set when the server replays one.
    Vector3 RemotePosition;
    // Plays the action with its index on the component's unit, when it has an animator.
    void PlaySkillAction(std::string actionName, int index);
};

}  // namespace kage
