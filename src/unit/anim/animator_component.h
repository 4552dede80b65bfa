// The animation driver of one unit: it plays named actions on the model's animator, switching between the model's own
// controller, per-model clip controllers, a job's social-action controllers and its quick-time-event controller, and
// answers which state the unit is in. The unit base adds it to the model once the model has loaded, ticks it, and
// clears it at teardown; a pooled model keeps it, so one driver serves several units in turn: each unit is one use
// (Init begins it, Clear ends it), and whatever a clip event arms captures that use. The files by topic: _play,
// _queries, _verbs, _combo, _clip_effects and _clip_cues.
#pragma once

#include <climits>
#include <string>
#include <string_view>

#include "base/delegate.h"
#include "base/list.h"
#include "base/map.h"
#include "base/math.h"
#include "base/shared.h"
#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/pooled_use.h"

namespace kage {

class Any;
class IUnitObject;
struct SkillStepInfo;
struct StateNames;

class AnimatorComponent : public Component, public PooledUse {
public:
    AnimatorComponent();

    // ---- Set-up and tick (animator_component.cpp)

    // Set by the unit base before Init, cleared by Clear.
    Ref<IUnitObject> UnitObject;
    // Binds the animator of the model, or of the first child that has one, and resets what the last unit left.
    void Init();
    // Brings a player who lay dead back to idle once the server revives it.
    void OnUpdate();
    // Returns to the base controller and lets go of the unit.
    void Clear();

    // ---- Controllers and playing actions (animator_component_play.cpp)

    // Restarts the state with `replay` when it is current already. `roledead` rides along to a deferred play only.
    void ForcePlayAction(std::string actionName, bool replay = true, bool roledead = false, int layer = 0);
    // The skill code's requests: "Attack" (one combo step), "Skill" (the parameter), "Warning" (the state
    // Warning_<id>).
    void PlayAction(std::string_view actionName, int id);
    // An action that the server relayed for this unit.
    void ServerPlayAction(std::string name, int layer);
    // The hurt effect of the skill that hit the unit (its SkillComponent's BeSkillId and BeSkillIndex), lifted by
    // `lift` metres, and its extra effect BeEffectAddId; `hitType` a ClientConstDefine::HitType.
    void PlayHurtEffectStartIndexEvent(float lift, Ref<IUnitObject> sender, int hitType);
    // Jumps in: hides the model, and shows it half a second later at the point, turned to `orient` radians.
    void BornJump(float x, float y, float z, float orient);
    // Asks the server to show the local player's action to the other clients.
    void Send2ServerAction(std::string_view actionName);
    void ForcePlaySocialAction(std::string actionName);
    void OnSocialActionEnd();
    void ForcePlayQteAction(std::string actionName);
    void SetQteRuntimeController();
    // Switch controllers, loading them when needed, without playing anything.
    void OnNextAnimator(std::string animatorName);
    void OnNextSocialAnimator(std::string animatorName, std::string path);
    // Shows or hides an NPC's lock-on marker: 1 shows.
    void NpcChangeLockState(int state);

    // ---- Speeds

    // The animator's playback speed, 1 without one. Writing sets the float "SpeedRatio", which the states multiply by.
    PROPERTY float AnimatorSpeed() const;
    void SetAnimatorSpeed(float ratio);
    // The float "SkillSpeedRatio", by which skill states play; 1 without an animator. Skill steps write it each tick.
    PROPERTY float SkillAnimatorSpeed() const;
    void SetSkillAnimatorSpeed(float ratio);

    // ---- State queries (animator_component_queries.cpp)
    // False without an active animator and controller. Each reads the current state of layer 0 once.

    PROPERTY bool isIdle() const;
    PROPERTY bool isNormalIdle() const;
    PROPERTY bool isFightIdle() const;
    PROPERTY bool isRun() const;
    PROPERTY bool isOnlyRun() const;
    PROPERTY bool isRunOrFightRun() const;
    PROPERTY bool isFightRun() const;
    PROPERTY bool isRunStop() const;
    PROPERTY bool isPatrol() const;
    PROPERTY bool isLeftWalk() const;
    PROPERTY bool isRightWalk() const;
    PROPERTY bool isAlert() const;
    PROPERTY bool isJump() const;
    PROPERTY bool isJumpEnd() const;
    PROPERTY bool isBorn() const;
    PROPERTY bool isInTransition() const;
    // An archer's attacks run on layer 1, so these read and keep its state there in mStateInfo1.
    PROPERTY bool isAttack();
    PROPERTY bool isAttack1();
    PROPERTY bool isAttack2();
    PROPERTY bool isAttack3();
    PROPERTY bool isAttack4();
    PROPERTY bool isAttack5();
    PROPERTY bool isCarrierAttack();
    PROPERTY bool isRunAttack() const;
    PROPERTY bool isRunAttackForward() const;
    PROPERTY bool isRunAttackRight() const;
    PROPERTY bool isRunAttackBack() const;
    PROPERTY bool isRunAttackLeft() const;
    PROPERTY bool isRunAttackLean() const;
    PROPERTY bool isSkill() const;
    PROPERTY bool isSkillWind() const;
    PROPERTY bool isSkillWindTarget() const;
    PROPERTY bool isSkillWindTarget_Attack_Back() const;
    PROPERTY bool isBackSkill() const;
    PROPERTY bool isRoll() const;
    PROPERTY bool isRollAndNotRock() const;
    PROPERTY bool isRollAndRock() const;
    PROPERTY bool isRollBackSkill() const;
    // While the real time since the roll-back window opened is at most its length.
    bool IsRollBackTime() const;
    PROPERTY bool isDash() const;
    PROPERTY bool isCS() const;
    PROPERTY bool isACT() const;
    PROPERTY bool isHurt() const;
    PROPERTY bool isBreakWill() const;
    PROPERTY bool isGetHitGround() const;
    PROPERTY bool isGetHitGroundLay() const;
    PROPERTY bool isGetAir() const;
    PROPERTY bool isGetAirHigh() const;
    PROPERTY bool isGetFly() const;
    PROPERTY bool isGetFlyHit() const;
    PROPERTY bool isGetFlyKeep() const;
    PROPERTY bool isGetFlyDown() const;
    PROPERTY bool isSitDown() const;
    PROPERTY bool isSitIdle() const;
    PROPERTY bool isGather() const;
    // These two hold only while the social controller is current.
    PROPERTY bool isSealIng() const;
    PROPERTY bool isSocialActions() const;
    PROPERTY bool isLiftState() const;
    PROPERTY bool isLiftUp() const;
    PROPERTY bool isLiftWalk() const;
    PROPERTY bool isLiftIdle() const;
    PROPERTY bool isCarryIdle() const;
    PROPERTY bool isCarryWalk() const;
    PROPERTY bool isCarryState() const;
    PROPERTY bool isCarryUpAndDown() const;
    PROPERTY bool isPickUp() const;
    PROPERTY bool isPutDown() const;
    PROPERTY bool isEmbraceStatus() const;
    PROPERTY bool isEmbraceAll() const;
    PROPERTY bool isEmbraceMoveAIdle() const;
    PROPERTY bool isEmbraceIdle() const;
    PROPERTY bool isEmbraceWalk() const;
    PROPERTY bool isBEmbraceAll() const;
    PROPERTY bool isBEmbrace() const;
    PROPERTY bool isBEmbraceWalk() const;
    PROPERTY bool isGiveFlower() const;
    PROPERTY bool isBFlower() const;
    PROPERTY bool isSASitGround() const;
    PROPERTY bool isSASitGroundDown() const;
    PROPERTY bool isSASitUp() const;
    PROPERTY bool isDancing() const;
    PROPERTY bool isHeart() const;
    PROPERTY bool isHandstandTo() const;
    PROPERTY bool isHandstand() const;
    PROPERTY bool isHandstandWalk() const;
    // Whether layer 0 plays the state of that name.
    bool IsCurrentState(std::string_view name) const;

    bool CheckActionStatus(std::string_view actionName) const;
    bool isAnimName(std::string_view actionName) const;
    // Only these three need no more than an animator.
    bool HasState(int layer, int stateHash) const;
    bool HasParam(int paramHash) const;
    bool IsHaveParam(std::string_view paramName) const;
    // Reads the current state of layer 0 into mStateInfo.
    AnimatorStateInfo GetStateInfo();

    // ---- Clip events: effects and sounds (animator_component_clip_effects.cpp)
    // The animation clips call these by name with the one argument their author set. A text that does not parse is
    // logged and plays nothing. Ground effects and footstep sounds are the local player's alone, never at quality
    // "Low".

    void OnRunEventIndex();
    void OnRunAudioEventIndex();
    void OnIdleEventIndex();
    void OnJumpStartEffect(int effectId);
    void OnJumpMidEffect(int effectId);
    void OnJumpEndEffect(int effectId);
    // "normal,water,rain" effect ids.
    void OnDodgeEffectStartIndexEvent(std::string text);
    void OnAnimatorEffect(int effectId);
    // Kept in mSocialEffect until DestroySocialEffect.
    void OnAnimatorSoicalEffect(int effectId);
    void DestroySocialEffect();
    // Effect ids joined by ",", bound to the model's root; the earlier ones are given back first.
    void PlayEffect(std::string text);
    // The same, looping, once per Init.
    void PlayLoopEffect(std::string text);
    void PlayEffectById(int effectId, bool loop);
    void DestroyEffect();
    // The current skill's first step: its effect, or its sound. The argument is unused; the assets pass one.
    void OnAttackEffectStartIndexEvent(int unused);
    void OnAttackSoundStartIndexEvent(int unused);
    // Units other than the local player: starts the projectiles of the unit's current skill.
    void OnParabolaEffectStartIndexEvent();
    // No effect; the replays call it after each hit.
    void PlayHurtSoundStartIndexEvent() {}
    // Sets the hit sound's state from the attacker.
    void HitEffectCallBack(Ref<IUnitObject> unit, int hitType);
    void OnAnimatorSound(int soundId);
    void OnWillBreakSoundEvent(int soundId);
    // "low,high,sound" entries joined by ";": plays the first added entry whose range holds a draw of 0 to 99.
    void OnAnimatorRandomSound(std::string text);
    // "point,state": plays the state on the weapon point of that name.
    void OnWeaponAnimatorEvent(std::string text);
    void OnWeaponShowEvent(std::string /*text*/) {}
    // Point names joined by ","; each shows that point alone.
    void OnShowWeaponEvent(std::string text);
    void OnHideWeaponEvent();
    void OnAttackBuffEffect(int buffId);

    // ---- Clip events: camera, colour, time scale, visibility and combat cues (animator_component_clip_cues.cpp)

    void OnAnimatorColorGray(int delayResume);
    void OnAnimatorColorRevert(int delayResume);
    // "fade in,fade out,stay,alpha" in frames and out of 255.
    void OnBlackCameraColor(std::string text);
    void OnBossBlackCameraColor(std::string text);
    // Asks for a fade to an end alpha of 255 minus the fourth field.
    void StartBlackScene(std::string text);
    // "far,seconds": the camera's far clip distance for that long.
    void OnChangeCameraClip(std::string text);
    void OnChangeCameraClipCallback(const List<Any>& args);
    // "scale,mode,seconds": the global time scale, for mode 2 only, until a weighted timer sets it back to 1.
    void OnAnimatorScaleStartEvent(std::string text);
    void OnBossWillAnimatorScaleStartEvent(std::string text);
    void OnBossDieAnimatorScaleStartEvent(std::string text);
    // `scaleType` 3 is a boss's death (weight 4), 2 a boss's break (weight 2), anything else the unit's own (0).
    void StartAnimatorScale(std::string text, int scaleType);
    void OnCameraAnimationStartEvent(std::string text);
    void OnBossCameraAnimationStartEvent(std::string text);
    void OnBossDieCameraAnimationStartEvent(std::string text);
    void OnBossDieCameraAnimationStartFocus(std::string /*text*/) {}
    void BossDieCameraAttack2Idle();
    void OnAnimatorModelInvisiableStartEvent();
    void OnAnimatorModelInvisiableEndEvent();
    // 1 shows the circle shadow.
    void ShadowCircleStatus(int flag);
    // 1 makes the spine the camera's look-at point.
    void OnLookAtChange(int bonePoint);
    void OnStunCheckEvent();
    void OnGetHitGroundEndEvent();
    void OnGetDownEndEvent();
    // Puts a unit that lies dead on the ground.
    void CheckDieGround();
    // Blocks the local player's turning for that many frames.
    void OnAttackUnRotateEvent(int frames);
    void OnHurtCompleteEvent();
    void OnRollBackSkillStartEvent(float seconds);
    void OnAutoFightAttackCheck();
    void OnArrowAutoFight();
    // The timer callback of BornJump: the destination's x, y, z, the facing, and the use it was armed in.
    void BornJumpComplete(const List<Any>& args);

    // ---- Combo and bow attack

    // One step of the melee combo, or for an archer of the bow attack, as the skill code asks for it.
    void AttackUpdate();
    void ArrowUpdate();
    // Replay a step that the server reports for another player: melee 1 to 5, bow 1 to 3.
    void PlayAttackAction(int step);
    void PlayArrowAction(int step);
    // Seconds that the local player's current bow attack has run.
    PROPERTY float ArrowNormalizedTime() const { return mArrowNormalizedTime; }
    void SetArrowNormalizedTime(float seconds) { mArrowNormalizedTime = seconds; }

    // ---- Action verbs (animator_component_verbs.cpp)

    void PlayPickUp();
    void CarryIdle();
    void CarryWalk();
    void PutDown();
    void WorldSmash();
    void PlayLiftWalk();
    void LiftIdle();
    void LiftObject();
    void ThrowObject();
    void ToHandstand();
    void HandstandWalk();
    void SitDown();
    void StandUp();
    void PlaySealEnd();
    void PlayEmbraceEnd();
    void PlayBEmbrace();
    void PlaySendPower();
    void PlayGetPower();
    void PlaySocialAction(std::string name);
    void PlayJump();
    void PlayJumpLocal();
    void PlayTwoJump();
    void PlayJumpEnd();
    void PlayJumpBeHit();
    void PlayJumpBeHitDown();
    void PlayGetHitGroundUp();
    void PlayJumpUp();
    // With `force` the state is entered at once; otherwise the bool "JumpDown" lets the controller decide.
    void PlayJumpDown(bool force);
    void PlayerHandstandWalk();
    void PlayerHandstandIdle();
    void PlayerHandstandEnd();
    void PlayerEmbraceWalk();
    void PlayEmbraceIdle();
    void PlayBEmbraceWalk();
    void PlayBEmbraceIdle();
    void PlayBossReadyIdle(bool value);
    void PlayBossLoss();
    void SetQteWalk(bool state);
    void SetQteOver();
    void CancelCS();
    void PlayCS();
    void SetTalkIdleState(bool state);
    void PlayAttack();
    void ResetIdleIndex();
    void RunAtk2Idle();

    // Locomotion choosers.
    void PlayerPlayRun();
    void PlayRun();
    void SetCarrierRun(int paramHash);
    void PlayerPlayIdle();
    void CarrierPlayIdle();
    void MoveStateIdle();
    void PlayQteWalk(bool focus);
    void PlayQteLeftWalk(bool focus);
    void PlayQteRightWalk(bool focus);
    // True, after playing the fall, when the unit is dead.
    bool IdleCheckDead();

    // Clip events of the unit's animations.
    void OnFightIdle2Idle();
    void OnIdleEvent();
    void OnNormalIdleEvent();
    void PlayEndGather();
    void EmbraceStartCallback();
    void EmbraceEndCallBack();
    void StandUpTurnPalyerCallback();
    void StandUpSetPalyerPosCallback();

    // ---- Leap and hang (animator_component_fly_climb.cpp). The movers call the plays; the clips of the sequences
    // call the events at their marked frames. Apart from the parameter setters and the carry events, these act only
    // for players.

    // The ready action of a leap, with both of its bools cleared.
    void FlyReady();
    // Clip event at the end of the ready action: the unit's flyer takes off.
    void OnFlyReadyEnd();
    void PlayFlyUp();
    // `forceDown` plays the descent at once; otherwise the bool "SetFlyDown" lets the controller decide.
    void PlayFlyDown(bool forceDown);
    // The landing, which also takes away the leap's trail on the unit.
    void PlayFlyEnd();
    // Need an animator.
    void SetFlyUpState(bool val);
    void SetFlyDownState(bool val);
    void PlayClimbTree();
    // Clip event at the end of the climb: the unit hangs head down at its climbing point.
    void OnEndQuitAction();
    // Sets the bool "DownIdle" + idx, one of the three hanging idles; needs an animator.
    void RandomClimbAction(int idx);
    // Clip event at the end of a hanging idle.
    void OnClimbRandomActionEnd();
    void ResetRandomAction();
    // Called by the hanger once it has put the unit on the ground: the unit stands upright at once and climbs down.
    void PlayClimbOffTree();
    // Clip event at the end of the climb-down: the unit stands upright, if it did not already.
    void OnEndBornAction();
    // Clip events of the pick-up and put-down clips, for the carried object.
    void CarryStartCallback();
    void PutDownObjCallback();

    // ---- State

    Ref<Animator> mAnimator;
    // Clip controllers loaded for this unit, and the base controller, by asset name.
    Map<std::string, Shared<AnimatorController>> mCachedController;
    Map<std::string, Shared<AnimatorController>> mCachedSocialConDic;
    // The animator's controller when Init ran.
    Shared<AnimatorController> mBRAnimatorController;
    // The social-action controller set last.
    Shared<AnimatorController> mSRAnimatorController;
    // Loaded once.
    Shared<AnimatorController> mQRAnimatorController;
    // The state information of layers 0 and 1 read last.
    AnimatorStateInfo mStateInfo;
    AnimatorStateInfo mStateInfo1;
    // Real seconds since start-up when the unit last started a run.
    float mLastRunTime = 0;
    // A run longer than this, in seconds, ends in a stop animation.
    float RUN_TIME_STOP = 3;
    // Effects that clip events started, once each has loaded.
    List<Ref<SceneObject>> mEffectList;
    List<Ref<SceneObject>> mSocialEffect;
    bool isFirst = true;
    // Real seconds since start-up when the roll-back window opened, and its length in seconds.
    float mLastRollBackTime = 0;
    float mInRollBackTime = 1.5f;
    // Real seconds since start-up of the last random clip sound, and the least gap between two.
    float mLastRemoteSoundTime = 0;
    float mRomteSoundMinTime = 0.4f;
    Map<std::string, int> randomSoundDic;
    bool mAttackCrossing4 = true;
    float mArrowNormalizedTime = 0;
    float mLastPlayHurtEffectTime = 0;
    // Idle loops before the idle alternates, and the loops counted so far of each idle.
    int mDelayMax = 10;
    int mIdleIndex = 0;
    int mNormalIdleIndex = 0;
    float mLastArrowAttack4Time = 0;
    float mLastArrowAttack4TimeMax = 0.8f;
    float mCameraFar = 0;
    // Set when a get-down ends while the unit is dead; OnUpdate watches for the revival.
    bool mCheckRelive = false;

private:
    // The last job reported as having no controllers.
    int mReportedJob = INT_MIN;
    // Whether the local player stands where it rains outdoors.
    static bool RainOutdoors();
    // The local player's ground effects and sounds: not at quality "Low", nor for any other unit.
    bool MakesGroundEffects() const;
    void PlayOnUnit(int effectId, float offsetY = 0, Delegate<void(Ref<SceneObject>)> placed = nullptr);
    void PlayGroundEffect(int effectId);
    void PlaySound(int soundId) const;
    // The unit's current skill's row and the row of its first step, logged under the handler's words when missing.
    Shared<SkillStepInfo> FirstStepOf(int64_t skillId, std::string_view stepMissing) const;
    // False when the hit effect has no row, which ends the hit without its extra effect.
    bool PlayBigBossHitEffect(int effectId, Vector3 hitPos);
    // NPCs of a boss type, and every unit that is not an NPC.
    bool PassesBossFilter() const;

    void RealForcePlayAction(std::string_view actionName, bool replay, bool roledead, int layer);
    // The unit's job has per-job controllers; a job outside 1 to 4 is logged once and plays nothing.
    bool HasJobControllers();
    void SetSocialRuntimeController(std::string_view actionName);
    void UseController(const Shared<AnimatorController>& controller);
    Shared<AnimatorController> CurrentController() const;
    std::string ModelResource() const;

    // The common guard of the queries.
    bool IsReady() const;
    // The guard, layer 0 has one of `needs` (if given), and its current state is one of `states`.
    bool Ask(const StateNames& states, const StateNames* needs = nullptr) const;
    // Without the guard.
    bool CurrentIsOneOf(const StateNames& states) const;
    bool IsArcher() const;
    bool IsSocialCurrent() const;
    // Reads the archer's layer-1 state into mStateInfo1.
    bool ArcherStateIsOneOf(const StateNames& states);
    bool IsAttackStep(int step);
    // The replays of a step that the server reports for another unit.
    void AttackUpdate(int step);
    void ArrowUpdate(int step);
    // Whether the current combo step has played past the threshold of normal attack `index`. A unit without that
    // attack, or an attack without a row, never passes.
    bool AttackThresholdPassed(int index, float progress);

    // Turns the model head down, or upright.
    void SetHangingRoll(bool hanging);

    // The verbs' own helpers.
    bool HasController() const;
    void PlaySocially(std::string_view name);
    void SetBool(int hash, bool value);
    void SetBool(std::string_view name, bool value);
    void PlayQteWalk(std::string_view walk, bool focus);
    int LogicState() const;
    bool HasFearBuff() const;
    Ref<AnimatorComponent> CarrierDriver() const;
};

}  // namespace kage
