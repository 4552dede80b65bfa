// The behaviours that unit animator controllers attach to their states, by class name. They make the unit's logical
// state follow its animation, reset the parameters that would pull the animation elsewhere, fire a queued bow attack
// on the return to idle, tell the server that the local player stands, scale runs with the unit's speed and show the
// life-skill tools. Each animator makes its own instances, so a unit once found stays the one served.
#pragma once

#include "base/math.h"
#include "engine/animation/state_behaviour.h"

namespace kage {

class IUnitObject;
class SceneObject;

// The unit lookup and the logical-state step that most of them share.
class UnitStateBehaviour : public StateBehaviour {
public:
    // Cached at the first entry that finds it.
    Ref<IUnitObject> UnitObject;

protected:
    // Takes the unit of the animator's driver while none is cached.
    void LookUp(const Ref<Animator>& animator);
    // Enters the logical state if the unit has a state machine, dropping a queued bow attack first if asked.
    void EnterLogicalState(std::string_view state, bool clearArrowCommand);
    bool IsPlayer() const;
};

// The family whose entry is a lookup, a logical state and a reset of the locomotion flags.
class AttackController : public UnitStateBehaviour {
public:
    void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
    // The local player's run ends as an attack starts.
    void OnStateUpdate(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
};

// Speeds the run attacks up with the unit's added run speed, through "SpeedAdd".
class AttackRunController : public AttackController {
public:
    void OnStateUpdate(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
};

// The same with the walk speeds.
class AttackRunBackController : public AttackController {
public:
    void OnStateUpdate(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
};

class SkillController : public UnitStateBehaviour {
public:
    void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
};

class HurtController : public UnitStateBehaviour {
public:
    void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
};

class BuffController : public UnitStateBehaviour {
public:
    void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
};

class CSController : public UnitStateBehaviour {
public:
    void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
};

class ActController : public UnitStateBehaviour {
public:
    void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
};

// The fighting idle of players. Entering it sends the local player's idle and stop to the server.
class IdleController : public UnitStateBehaviour {
public:
    void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;

    // Copied from the unit at each entry: the lock-on marker and its rest position.
    Vector3 TargetOffset;
    Ref<SceneObject> TargetEffect;
};

class FightIdleController : public UnitStateBehaviour {
public:
    void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
};

class NormalIdleController : public UnitStateBehaviour {
public:
    void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
};

class SocialNormalIdleController : public UnitStateBehaviour {
public:
    void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
};

// Scales the whole animator with the unit's added run speed.
class RunController : public UnitStateBehaviour {
public:
    void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
};

// On the archer's upper-body layer at rest. It ends another player's run attack that the server never stopped.
class EmptyController : public UnitStateBehaviour {
public:
    void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;

    // Seconds of run attack before the watchdog forces the idle, and those counted so far.
    float mMaxTime = 1;
    float mCurrentTime = 0;
};

class ArrowAttackController : public UnitStateBehaviour {
public:
    void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
};

// Resets the flags that the controller has, and drops a queued bow attack, without a logical state.
class ClearStateController : public UnitStateBehaviour {
public:
    void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
};

class WarningController : public StateBehaviour {
public:
    void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
};

// On the take-off: the run and idle flags go, but a fight run is kept for the landing.
class JumpEnterController : public StateBehaviour {
public:
    void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
};

class JumpTwoUpController : public StateBehaviour {
public:
    void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
};

// Once the unit is off the ground: it is jumping, and a running skill is cancelled.
class JumpExitController : public UnitStateBehaviour {
public:
    void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
};

// Shows the rod or the tool of a gathering state, and takes it away after.
class ToolGatherController : public UnitStateBehaviour {
public:
    void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
};

}  // namespace kage
