// The skills of one unit. On the local player it is where a cast starts (the attack button, the skill buttons, the
// dash toward the lock target), it turns the animation events of the combo and the bow into server messages, runs the
// hit-stop and the camera cues of a hit, and moves the unit along with a skill; on every other unit it stores the
// skill state that the server's replays and the animation code read and write.
// The component sits on the unit's pooled model, so the timers it arms hold a UseRef and die with the use. The files
// by topic: skill_component.cpp (life), _cast, _events, _hitstop, _movement.
#pragma once

#include <cstdint>
#include <string>

#include "base/annotations.h"
#include "base/delegate.h"
#include "base/list.h"
#include "base/map.h"
#include "base/math.h"
#include "base/shared.h"
#include "engine/core/component.h"
#include "engine/core/pooled_use.h"

namespace kage {

class Any;
class IUnitObject;

class SkillComponent : public Component, public PooledUse {
public:
    using ExptendCallBack = Delegate<void()>;

    // ---- The skill state that the replays and the animator share (plain values)

    // Set by the unit base before it is initialised.
    Ref<IUnitObject> UnitObject;
    // The skill being cast, or whose combo step runs.
    int64_t SkillId = 0;
    // The skill of the last hit taken; above 0 when that hit has hit effects, picked by BeSkillIndex.
    int64_t BeSkillId = 0;
    int BeSkillIndex = 0;
    // Where the last hit landed; picks the nearest hit point of a big boss.
    Vector3 BeSkillPos;
    // An extra effect for the last hit (a buff's), 0 for none.
    int BeEffectAddId = 0;
    // Kept for scripts; the client does not read them.
    int ActionId = 0;
    Vector3 SenderPos;
    // Set when an attack or a skill is released.
    bool IsReleaseSkill = false;
    // Reset by the idle, run and clear-state behaviours of the local player.
    int RemoteStep = 0;
    // The aim point of the unit's ranged attack, set when the server replays one or the bow shot event fires.
    Vector3 RemotePosition;
    // A queued bow attack: the local player, as an untransformed archer, pressed attack while idle or running.
    bool ArrowAttackCommand = false;
    // The server's index of the running cast, which hit reports and step states carry.
    int64_t SkillIndex = 0;
    // The target the server named for the current skill.
    Ref<IUnitObject> LockTarget;

    // ---- Life (skill_component.cpp)

    void Init();
    // Each frame from the unit's tick, after its state machine and animator: the skill movement, then the push-back.
    void OnUpdate();
    // Drops the combo list, the targets and the extend callbacks, and ends this use; Init starts the next.
    void Clear();

    // ---- Casting (skill_component_cast.cpp); the local player's unit only

    // The attack button; `skillId` is the role's normal attack.
    void ReleaseAttack(int64_t skillId);
    // A released skill; `vec` is the aimed point, zero for a skill without aim.
    void ReleaseSkill(int64_t skillId, Vector3 vec);
    // The combo skill at 0-based `index`, or -1.
    int64_t GetAttackSkillByIndex(int index) const;
    // Fills the combo list from the role's attack id when it is empty.
    void CheckAttackList();
    void CheckTarget();
    // A melee attack, or a dash toward the lock target.
    void CheckDash(int64_t skillId);
    void InitDash();
    bool InDashCD() const;
    // How far the dash of the normal attack reaches, once InitDash has run.
    PROPERTY float mDashMaxDistance() const { return mAttack.mDashMaxDistance; }
    void CheckTurn2Target(int64_t skillId);
    // Whether the player may steer during the current action.
    bool SkillControlState();
    // Fires the queued bow attack, if there is one, as one step of the combo.
    void OnArrowAttackCommandEvent();
    // Plays the action with its index on the component's unit, when it has an animator.
    void PlaySkillAction(std::string actionName, int index);

    // ---- Animation events (skill_component_events.cpp); the names are the clips' contract

    void OnSendAttack2Server(int step);
    // "a,b": combo step a and hit shape b, both from 1.
    void OnSkillReleaseStartIndexEvent(std::string param);
    void OnSendRemote2Server(int step);
    void OnRemoteReleaseStartIndexEvent(int step);
    void OnPartnerSkillEvent();
    void OnPartnerQuitEvent() {}
    void OnTraceEffectEvent(int /*step*/) {}
    void OnSkillExptendCallBackEvent(std::string key);
    void OnAnimatorBlurStartEvent();
    void OnAnimatorBlurEndEvent();
    void OnCameraShakeEvent(int shakeId);
    // Searches hit shape `rangeIndex` (from 1) of the current skill into this component's own target list.
    bool CheckTargets(int rangeIndex);
    // The first registration under a key holds until it is removed.
    void AddSkillExptendCallBack(std::string key, ExptendCallBack callback);
    void RemoveSkillExptendCallBack(std::string key);
    // Whether `callback` is the one registered under `key`, so that a step removes only its own registration.
    NO_SCRIPT bool HoldsSkillExptendCallBack(std::string_view key, const ExptendCallBack& callback) const;
    void PlayAttackBeHurtEffectAndSound(int effectId, int soundId);
    // The units of the last hit-shape search.
    NO_SCRIPT const List<Ref<IUnitObject>>& Targets() const { return mTargets; }

    // ---- Hit-stop, shared with the skill steps under the same named timers (skill_component_hitstop.cpp)

    // The hit-stop of hit number `hurtIndex` (from 0) of a skill, with the report that lets the server's time run on.
    void ActionPoint(int64_t skillId, int hurtIndex);
    // Starts a hit-stop now: the time scale `stopTime` for `continueTime` seconds of real time.
    void StartActionPoint(int weight, float stopTime, float continueTime);
    // Starts a hit-stop after `actionDelay` seconds, unless one runs by then.
    void DelayActionStop(int weight, float actionDelay, float actionStop, float actionContiune);
    // Timer callbacks, which scripts may call too: (weight, stop, continue) and (cast index).
    void ActionPointDelayComplete(const List<Any>& args);
    void OnTimerScaleResumeComplete(const List<Any>& args);
    // Reports to the server that the time of cast `skillIndex` runs on.
    void SendTimeScaleResume(int64_t skillIndex);

    // ---- Skill movement and boss push-back (skill_component_movement.cpp); the local player's unit only

    // The clip event at the first frame of a movement; `id` is the skill action row.
    void OnSkillMovementCallback(int id);
    // `active` false counts the frames without moving.
    void Moving(int id, bool active);
    void Stoping();
    // Ends the local player's movement of the current skill; nothing for other units.
    void OnSkillMovementCompleteCallback();
    void CheckMove();
    void InitColliderMove();
    // Starts the push-back when the unit is within the tracked boss's collision distance.
    void StartColliderMove();
    void CheckColliderMove();
    void StopColliderMove();

private:
    // The local role's combo and dash.
    struct Attack {
        List<int64_t> mAttackList;
        int mAttackStep = 5;
        bool mDashInited = false;
        float mDashMaxDistance = 0;
        float mDashCD = 0;
        // Real seconds since start-up.
        double mDashLastTime = 0;
    };
    // The movement that a skill's animation carries the unit through, reported a frame at a time.
    struct SkillMove {
        Vector3 mNextTargetPosZ;
        bool mMoveOrient = true;
        // World units a second, as the server is told.
        float mSpeedZ = 0;
        bool mMoving = false;
        bool mActive = true;
        bool mDynamic = true;
        // World units a frame at 30 frames a second; below 0 backwards.
        float mForwardSpeed = 0.3f;
        // The move's length in frames at 30 frames a second.
        int mMovingFrame = 10;
        // Frames drawn since the start.
        int mMovingIndex = 0;
        // The time covered since the start, in frames at 30 frames a second, so that the move takes its time and
        // covers its distance at any frame rate.
        float mMovedFrames = 0;
    };
    // The slide away from a blocking boss.
    struct ColliderMove {
        float mColliderServerSpeed = 0;
        bool mColliderMoving = false;
        // World units a frame at the target frame rate.
        float mColliderSpeed = 0.3f;
        // The slide's length in frames at the target frame rate.
        int mColliderMovingFrame = 10;
        // Frames drawn since the start.
        int mColliderMovingIndex = 0;
        // The time covered since the start, in frames at the target frame rate, as for the skill movement.
        float mColliderMovedFrames = 0;
        Vector3 mNextColliderTargetPosZ;
    };

    void OnDisabled() override;
    bool IsLocalRole() const;
    // The shared reset of Init and Clear.
    void ResetState();

    // The component's own list: filled by CheckTargets, never the registry's shared result.
    List<Ref<IUnitObject>> mTargets;
    Shared<Map<std::string, ExptendCallBack>> mExptendCallBacks;
    Attack mAttack;
    SkillMove mMove;
    ColliderMove mCollider;
};

}  // namespace kage
