// The skills of one unit: its current skill and the steps that play it.
#pragma once

#include <cstdint>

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

    // ---- The cast and the hit that the server last reported for this unit; each new report overwrites them.

    // The skill that the unit casts, the server's index of the cast, and the unit it aims at.
    int64_t SkillId = 0;
    int64_t SkillIndex = 0;
    Ref<IUnitObject> LockTarget;
    // The skill that hit the unit, where its sender stood, an extra hurt effect id and the entry of the skill's
    // hurt-effect list to play.
    int64_t BeSkillId = 0;
    Vector3 BeSkillPos;
    int BeEffectAddId = 0;
    int BeSkillIndex = 0;
};

}  // namespace kage
