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
    // Animation event of the local player's bow shot `step` (from 1): starts its projectiles.
    void OnRemoteReleaseStartIndexEvent(int step);
    // Whether the player may steer during the current skill.
    bool SkillControlState();

    // ---- Hit-stop, shared with the skill steps under the same named timers

    // Starts a hit-stop now: the time scale `stopTime` for `continueTime` seconds of real time.
    void StartActionPoint(int weight, float stopTime, float continueTime);
    // Starts a hit-stop after `actionDelay` seconds, unless one runs by then.
    void DelayActionStop(int weight, float actionDelay, float actionStop, float actionContiune);
    // Reports to the server that the time of cast `skillIndex` runs on.
    void SendTimeScaleResume(int64_t skillIndex);

    // The aim point of the unit's ranged attack, set when the server replays one.
    Vector3 RemotePosition;
    // Plays the action with its index on the component's unit, when it has an animator.
    void PlaySkillAction(std::string actionName, int index);

    // ---- The cast and the hit that the server last reported for this unit; each new report overwrites them.

    // The skill that the unit casts, the server's index of the cast (which hit reports and step states carry), and
    // the unit it aims at.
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
