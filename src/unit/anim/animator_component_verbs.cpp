// The action verbs: carry, lift, handstand, sit, embrace, jump and QTE states, the run and idle choosers, and the idle
// alternation that the idle clips drive.
#include "combat/buff_component.h"
#include "combat/skill_component.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"
#include "net/model/game_scene_obj.h"
#include "scene/game_scene_manager.h"
#include "unit/anim/action_define.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/fsm_component.h"
#include "unit/anim/fsm_define.h"
#include "unit/anim/internal/unit_kinds.h"
#include "unit/base/i_unit_object.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/npc/npc_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/link_npc_manager.h"

namespace kage {
namespace {

// RoleObject::mQteType of the balance walk.
constexpr int kQteTypeBalance = 4;
// The buff type of fear, under which a unit keeps running.
constexpr BuffType kBuffFear = BuffType_10;
// The server's "LogicState" in a fight.
constexpr int kLogicFighting = 1;
// A player at this move speed or more runs as in a fight.
constexpr float kFightRunSpeed = 7;
// Above the point, where the ground ray of a stand-up starts.
constexpr float kStandUpGroundProbe = 0.5f;

// Without a scene manager the answer is false, so the run choosers below fall back to the plain
// run.
bool InFightScene() {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    return scenes && scenes->IsFightScene;
}

// PlayRun stores this reading in mLastRunTime and MoveStateIdle subtracts the two, so only the
// difference between readings matters.
float RealNow() { return static_cast<float>(Time::RealNow()); }

}  // namespace

// An animator alone is not enough, as its controller may still be unset. The verbs that ask this
// first do nothing until both are there.
bool AnimatorComponent::HasController() const { return mAnimator && mAnimator->Controller(); }

// Checks for the animator only. PlaySocialAction is the stricter way in, as it wants a controller
// too.
void AnimatorComponent::PlaySocially(std::string_view name) {
    if (mAnimator) ForcePlaySocialAction(std::string(name));
}

// Does nothing without an animator, which is why verbs such as SetQteWalk and PlayerHandstandEnd
// call it with no guard of their own.
void AnimatorComponent::SetBool(int hash, bool value) {
    if (mAnimator) mAnimator->SetBool(hash, value);
}

void AnimatorComponent::SetBool(std::string_view name, bool value) {
    if (mAnimator) mAnimator->SetBool(name, value);
}

// A unit without a data object reads as 0, the same as a property of 0, so callers treat it as not
// fighting.
int AnimatorComponent::LogicState() const {
    return UnitObject && UnitObject->DataObject ? UnitObject->DataObject->QueryPropInt("LogicState") : 0;
}

// HasBuff answers -1 for a missing buff, so a result of 0 still counts as fear.
bool AnimatorComponent::HasFearBuff() const {
    return UnitObject && UnitObject->BuffComponent && UnitObject->BuffComponent->HasBuff(kBuffFear) != -1;
}

// The animator of the mount that this unit rides, found through the link that targets the unit itself.
Ref<AnimatorComponent> AnimatorComponent::CarrierDriver() const {
    // A driver that is returned has its mAnimator set, and SetCarrierRun relies on that when it
    // uses the mount's animator unchecked. Every missing link on the way gives null, which the
    // callers take as "no mount".
    if (!UnitObject || !UnitObject->mIsCarrier) return nullptr;
    const Shared<LinkNpcManager> link = UnitObject->GetTargetLinkObj(UnitObject->Ident);
    if (!link || !link->self()) return nullptr;
    const Ref<AnimatorComponent> driver = link->self()->AnimatorComponent;
    return driver && driver->mAnimator ? driver : nullptr;
}

// ---- Social plays

void AnimatorComponent::PlayPickUp() { PlaySocially(ActionDefine::PickUp); }
void AnimatorComponent::CarryIdle() { PlaySocially(ActionDefine::CarryIdle); }
void AnimatorComponent::CarryWalk() { PlaySocially(ActionDefine::CarryWalk); }
void AnimatorComponent::PutDown() { PlaySocially(ActionDefine::PutDown); }
void AnimatorComponent::WorldSmash() { PlaySocially(ActionDefine::World_Smash); }
void AnimatorComponent::PlayLiftWalk() { PlaySocially(ActionDefine::World_LiftWalk); }
void AnimatorComponent::LiftIdle() { PlaySocially(ActionDefine::World_LiftIdle); }
void AnimatorComponent::LiftObject() { PlaySocially(ActionDefine::World_Lift); }
void AnimatorComponent::ThrowObject() { PlaySocially(ActionDefine::World_Throw); }
void AnimatorComponent::ToHandstand() { PlaySocially("ToHandstand"); }
void AnimatorComponent::HandstandWalk() { PlaySocially("HandstandWalk"); }
void AnimatorComponent::SitDown() { PlaySocially(ActionDefine::SitDown); }
void AnimatorComponent::StandUp() { PlaySocially(ActionDefine::StandUp); }
void AnimatorComponent::PlaySealEnd() { PlaySocially(ActionDefine::SealEnd); }
void AnimatorComponent::PlayEmbraceEnd() { PlaySocially(ActionDefine::EmbraceEnd); }
void AnimatorComponent::PlayBEmbrace() { PlaySocially(ActionDefine::BEmbrace); }

void AnimatorComponent::PlaySendPower() {
    if (HasController()) PlaySocially("SendPower");
}

void AnimatorComponent::PlayGetPower() {
    if (HasController()) PlaySocially("GetPower");
}

void AnimatorComponent::PlaySocialAction(std::string name) {
    if (HasController()) ForcePlaySocialAction(std::move(name));
}

// ---- Jumps

void AnimatorComponent::PlayJump() {
    if (HasController()) ForcePlayAction("JumpStart", true);
}
void AnimatorComponent::PlayJumpLocal() {
    if (HasController()) ForcePlayAction("JumpStartLocal", true);
}
void AnimatorComponent::PlayTwoJump() {
    if (HasController()) ForcePlayAction("JumpTwoUp", true);
}
void AnimatorComponent::PlayJumpEnd() {
    if (HasController()) ForcePlayAction("JumpEnd", true);
}
void AnimatorComponent::PlayJumpBeHit() {
    if (HasController()) ForcePlayAction("JumpBeHit", true);
}
void AnimatorComponent::PlayJumpBeHitDown() {
    if (HasController()) ForcePlayAction("JumpBeHitDown", true);
}
// Scripts and clips call it by this name for the landing after a hit in the air.
void AnimatorComponent::PlayGetHitGroundUp() {
    if (HasController()) ForcePlayAction("JumpBeHitGround", true);
}

// Raises a parameter and leaves the change of state to the controller, where the jump verbs above
// go through ForcePlayAction.
void AnimatorComponent::PlayJumpUp() {
    if (HasController()) SetBool(ActionDefine::Action_JumpUp, true);
}

void AnimatorComponent::PlayJumpDown(bool force) {
    // A controller with no such state on layer 0 is left alone, whether forced or not. With force
    // the state plays at once; without it the controller moves there by its own transitions.
    if (!HasController() || !mAnimator->HasState(0, ActionDefine::Action_JumpDown)) return;
    if (force) {
        mAnimator->Play(ActionDefine::Action_JumpDown, 0);
    } else {
        SetBool(ActionDefine::Action_JumpDown, true);
    }
}

// ---- Handstand, embrace, boss, QTE and CS

void AnimatorComponent::PlayerHandstandWalk() {
    // The idle parameter is lowered first, so that it does not ask for the standing pose while the
    // walk plays.
    SetBool(ActionDefine::Action_Handstand, false);
    HandstandWalk();
}

void AnimatorComponent::PlayerHandstandIdle() {
    // Reverses PlayerHandstandWalk: the walk parameter has to be down before the idle one goes up,
    // or both would be set together.
    SetBool(ActionDefine::Action_HandstandWalk, false);
    SetBool(ActionDefine::Action_Handstand, true);
}

void AnimatorComponent::PlayerHandstandEnd() { SetBool(ActionDefine::Action_HandstandTo, true); }

void AnimatorComponent::PlayerEmbraceWalk() {
    // The early return also skips the call on the unit, so the unit is not told of a walk that no
    // animator shows.
    if (!mAnimator) return;
    SetBool(ActionDefine::Action_EmbraceWalk, true);
    if (UnitObject) UnitObject->PlayBEmbraceMoceStatus(true);
}

void AnimatorComponent::PlayEmbraceIdle() {
    if (!mAnimator) return;
    SetBool(ActionDefine::Action_EmbraceWalk, false);
    if (UnitObject) UnitObject->PlayBEmbraceMoceStatus(false);
}

// Sets the same parameter as PlayerEmbraceWalk but makes no call on the unit.
void AnimatorComponent::PlayBEmbraceWalk() { SetBool(ActionDefine::Action_EmbraceWalk, true); }
void AnimatorComponent::PlayBEmbraceIdle() { SetBool(ActionDefine::Action_EmbraceWalk, false); }
void AnimatorComponent::PlayBossReadyIdle(bool value) { SetBool(ActionDefine::BossReadyIdle, value); }

void AnimatorComponent::PlayBossLoss() {
    if (mAnimator) mAnimator->Play(ActionDefine::BossLoss, 0);
}

void AnimatorComponent::SetQteWalk(bool state) { SetBool(ActionDefine::Action_QTEWalk, state); }

void AnimatorComponent::SetQteOver() {
    // Lowers all three walk parameters, since any of them may be the one PlayQteWalk raised last;
    // SetQteWalk touches only the straight walk.
    SetBool(ActionDefine::Action_QTEWalk, false);
    SetBool("QTELeftWalk", false);
    SetBool("QTERightWalk", false);
}

void AnimatorComponent::CancelCS() {
    if (mAnimator) ForcePlayAction("NormalIdle", true);
}

void AnimatorComponent::PlayCS() {
    if (!HasController()) return;
    // Closes a running social action before the new state is forced, as PlayRun and the idle
    // choosers do too.
    OnSocialActionEnd();
    ForcePlayAction("CS", true);
}

void AnimatorComponent::SetTalkIdleState(bool state) {
    // Not every controller has this parameter, so its presence is checked before it is set.
    if (HasController() && IsHaveParam("TalkIdle")) SetBool("TalkIdle", state);
}

void AnimatorComponent::PlayAttack() { AttackUpdate(); }

void AnimatorComponent::ResetIdleIndex() { mIdleIndex = 0; }

void AnimatorComponent::RunAtk2Idle() {
    if (!HasController()) return;
    // Both counters restart, so the alternation in OnIdleEvent and OnNormalIdleEvent begins afresh
    // from the fight idle.
    mIdleIndex = 0;
    mNormalIdleIndex = 0;
    ForcePlayAction(std::string(ActionDefine::FightIdle), true);
}

void AnimatorComponent::OnFightIdle2Idle() {
    // During an attack the parameter stays as it is, so the end of a fight idle does not call the
    // unit out of its attack.
    if (mAnimator && !isAttack()) SetBool(ActionDefine::Action_Idle, true);
}

void AnimatorComponent::EmbraceStartCallback() {
    if (UnitObject) UnitObject->EmbranceActionCallBack();
}

void AnimatorComponent::EmbraceEndCallBack() {
    if (UnitObject) UnitObject->EndEmbrace();
}

void AnimatorComponent::StandUpTurnPalyerCallback() {
    if (!UnitObject || !UnitObject->ModelObject) return;
    const Ref<SceneTransform> body = UnitObject->Transform();
    // Turns the body half a turn: one that faces (0, 0, 1) ends facing (0, 0, -1). A second call
    // would turn it back, so the clip must raise this once for each stand-up.
    if (body) body->SetRotation(Quaternion::LookRotation(-body->Forward()));
}

void AnimatorComponent::StandUpSetPalyerPosCallback() {
    if (!UnitObject) return;
    const Ref<SceneTransform> body = UnitObject->Transform();
    const Ref<NavMeshDataManager> ground = NavMeshDataManager::Instance();
    if (!body || !ground) return;
    Vector3 position = body->Position();
    // Only the height changes. Because the ray starts half a unit above the body, a body sunk by
    // less than that, say 0.3, still starts its ray above the ground.
    position.y = ground->GetGroundHeight(position, kStandUpGroundProbe);
    body->SetPosition(position);
}

// ---- Run

void AnimatorComponent::PlayerPlayRun() {
    // Speed counts here as well as the scene: a unit at speed 7 outside a fight scene gets
    // "FightRun", at 6.9 it gets "Run". PlayRun below looks at the scene alone.
    const bool fight = InFightScene() || (UnitObject && UnitObject->MoveSpeed >= kFightRunSpeed);
    ForcePlayAction(fight ? "FightRun" : "Run", false);
}

void AnimatorComponent::PlayRun() {
    if (!HasController()) return;
    // Stamped only on the way into a run, so repeated calls while running keep the start time.
    // MoveStateIdle measures the length of the run from it to decide on a stop clip.
    if (!isRun()) mLastRunTime = RealNow();
    // An arrow unit in its run attack keeps that state, and a unit that cannot move does not start
    // to run.
    if (!UnitObject || (UnitObject->mIsArrow && isRunAttack()) || UnitObject->CantMove()) return;
    // The balance walk replaces the run entirely: it returns before the social action is ended and
    // before the mount is set running.
    if (const Ref<RoleObject> role = UnitObject.As<RoleObject>(); role && role->mQteType == kQteTypeBalance) {
        return SetBool(ActionDefine::Action_QTEWalk, true);
    }
    OnSocialActionEnd();
    const int run = InFightScene() ? ActionDefine::Action_FightRun : ActionDefine::Action_Run;
    SetBool(run, true);
    // The mount gets the same parameter as its rider, so both take the same kind of run.
    SetCarrierRun(run);
}

void AnimatorComponent::SetCarrierRun(int paramHash) {
    if (const Ref<AnimatorComponent> mount = CarrierDriver()) mount->mAnimator->SetBool(paramHash, true);
}

void AnimatorComponent::CarrierPlayIdle() {
    if (const Ref<AnimatorComponent> mount = CarrierDriver()) mount->ForcePlayAction("RunStop", true);
}

// ---- Idle

void AnimatorComponent::PlayerPlayIdle() {
    // Fear keeps the unit running, so a request for idle is dropped, for the mount as well.
    if (!HasController() || HasFearBuff()) return;
    // Someone who lifts, carries or embraces goes to the idle of that pose. These branches come
    // first because the general one ends the social action, and the pose with it.
    if (isLiftWalk()) {
        mAnimator->Play(ActionDefine::Action_LiftIdle, 0);
    } else if (isCarryWalk()) {
        mAnimator->Play(ActionDefine::Action_CarryIdle, 0);
    } else if (isEmbraceWalk()) {
        PlayEmbraceIdle();
    } else {
        const int logicState = LogicState();
        OnSocialActionEnd();
        std::string_view idle = "NormalIdle";
        // mIdleIndex counts towards leaving "Idle" and mNormalIdleIndex towards leaving
        // "NormalIdle", so the counter of the idle about to start is the one cleared.
        if (logicState == kLogicFighting) {
            mIdleIndex = 0;
            idle = "Idle";
        } else {
            mNormalIdleIndex = 0;
        }
        // The flag passed to ForcePlayAction is true only when the state machine is in its run
        // state; a unit without a state machine passes false.
        const bool running = UnitObject && UnitObject->FSMComponent &&
                             UnitObject->FSMComponent->InState(std::string(FSMDefine::FSMSTATE_RUN));
        ForcePlayAction(std::string(idle), running);
    }
    // Reached from every branch above, so the mount stops whichever idle its rider takes.
    CarrierPlayIdle();
}

void AnimatorComponent::MoveStateIdle() {
    if (!HasController() || HasFearBuff()) return;
    if (IsLocalPlayer(UnitObject)) {
        // While this id is nonzero the stop clips below are skipped, and the player goes straight
        // to an idle.
        const int64_t following =
            UnitObject->DataObject ? UnitObject->DataObject->QueryPropInt64("TeamFollowRGUID") : 0;
        // The pose idle is already showing, and going on would end the social action that holds
        // it.
        if (isCarryIdle() || isLiftIdle() || isEmbraceIdle()) return;
        if (isCarryWalk() || isLiftWalk() || isEmbraceWalk()) {
            if (isLiftWalk()) {
                PlaySocially(ActionDefine::World_LiftIdle);
            } else if (isCarryWalk()) {
                PlaySocially(ActionDefine::CarryIdle);
            } else {
                PlayEmbraceIdle();
            }
            return;
        }
        const bool arrowCommand = UnitObject->SkillComponent && UnitObject->SkillComponent->ArrowAttackCommand;
        // A stop clip needs a run that lasted longer than RUN_TIME_STOP, counted from the stamp in
        // PlayRun. A shorter run, or one with an arrow attack waiting, falls through to the plain
        // idles below.
        if (following == 0 && isRun() && !arrowCommand && RealNow() - mLastRunTime > RUN_TIME_STOP) {
            if (isFightRun()) {
                mIdleIndex = 0;
                OnSocialActionEnd();
                return SetBool(ActionDefine::Action_FightRunStop, true);
            }
            // The QTE walks go to the normal idle instead of a stop clip. The parameter of the
            // walk in progress is lowered too, as it would otherwise go on asking for the walk.
            for (const std::string_view walk : {"QTEWalk", "QTELeftWalk", "QTERightWalk"}) {
                if (mStateInfo.IsName(walk)) {
                    SetBool(ActionDefine::Action_NormalIdle, true);
                    return SetBool(walk, false);
                }
            }
            OnSocialActionEnd();
            mNormalIdleIndex = 0;
            return SetBool(ActionDefine::Action_RunStop, true);
        }
        CarrierPlayIdle();
    }
    if (!mAnimator) return;
    // With an arrow attack waiting, idle is played directly instead of through a parameter, so no
    // transition has to run first.
    if (UnitObject && UnitObject->SkillComponent && UnitObject->SkillComponent->ArrowAttackCommand) {
        OnSocialActionEnd();
        if (mAnimator) mAnimator->Play(ActionDefine::Action_Idle, 0);
    } else if (LogicState() == kLogicFighting) {
        mIdleIndex = 0;
        OnSocialActionEnd();
        SetBool(ActionDefine::Action_Idle, true);
    } else {
        OnSocialActionEnd();
        mNormalIdleIndex = 0;
        SetBool(ActionDefine::Action_NormalIdle, true);
    }
}

void AnimatorComponent::PlayEndGather() {
    if (!mAnimator) return;
    // Reads the state from the animator at this moment instead of the stored mStateInfo, as the
    // choice below depends on the clip now playing.
    const AnimatorStateInfo state = mAnimator->CurrentState(0);
    const auto is = [&state](std::initializer_list<std::string_view> names) {
        return std::ranges::any_of(names, [&state](std::string_view name) { return state.IsName(name); });
    };
    // Any phase of fishing leads to the fishing end. GatherCollect4 goes straight to idle, and
    // every other state, known or not, gets the common gather end.
    if (is({ActionDefine::GatherFishingStart, ActionDefine::GatherFishingLoop, ActionDefine::GatherFishingEnd})) {
        PlaySocialAction(std::string(ActionDefine::GatherFishingEnd));
    } else if (is({ActionDefine::GatherCollect4})) {
        ForcePlayAction(std::string(ActionDefine::Idle), true);
    } else {
        PlaySocialAction(std::string(ActionDefine::GatherEnd));
    }
}

void AnimatorComponent::PlayQteWalk(std::string_view walk, bool focus) {
    if (!mAnimator) return;
    const AnimatorStateInfo state = mAnimator->CurrentState(0);
    // With focus the walk is played at once unless it already runs, which avoids restarting it.
    // The two tilts are left this way even without focus; from other states only the parameters
    // below change.
    if ((!state.IsName(walk) && focus) || state.IsName("RightTilt") || state.IsName("LeftTilt")) {
        mAnimator->Play(walk, 0);
    }
    SetBool(ActionDefine::Action_NormalIdle, false);
    SetBool(ActionDefine::Action_Idle, false);
    // Leaves just one of the three walks set: for "QTELeftWalk" the straight and the right one are
    // lowered. The walk passed in has to be one of these names for that to hold.
    for (const std::string_view other : {"QTEWalk", "QTELeftWalk", "QTERightWalk"}) {
        if (other != walk) SetBool(other, false);
    }
    SetBool(walk, true);
}

void AnimatorComponent::PlayQteWalk(bool focus) { PlayQteWalk("QTEWalk", focus); }
void AnimatorComponent::PlayQteLeftWalk(bool focus) { PlayQteWalk("QTELeftWalk", focus); }
void AnimatorComponent::PlayQteRightWalk(bool focus) { PlayQteWalk("QTERightWalk", focus); }

void AnimatorComponent::OnIdleEvent() {
    // The order matters: IdleCheckDead plays the lying state for a dead unit, so NPCs are turned
    // away before it.
    if (!UnitObject || IsNpcUnit(UnitObject) || IdleCheckDead()) return;
    if (UnitObject->CantMove() || UnitObject->IsFindingPath()) return;
    // Any state but 0 restarts the count here, while OnNormalIdleEvent asks for the fight state
    // alone. In a state of 2, for example, neither event switches the idle.
    if (LogicState() != 0) {
        mIdleIndex = 0;
    } else if (mIdleIndex == mDelayMax) {
        mIdleIndex = 0;
        mNormalIdleIndex = 0;
        SetBool(ActionDefine::Action_NormalIdle, true);
    } else {
        // With mDelayMax at 3, three events raise the count from 0 to 3 and the fourth switches to
        // the normal idle.
        ++mIdleIndex;
    }
}

// Mirror of OnIdleEvent for the other direction: during a fight, enough events in the normal idle
// bring the unit back to "Idle". NPCs and units finding a path are not excluded here.
void AnimatorComponent::OnNormalIdleEvent() {
    if (!UnitObject || IdleCheckDead() || UnitObject->CantMove()) return;
    if (LogicState() != kLogicFighting) {
        mNormalIdleIndex = 0;
    } else if (mNormalIdleIndex == mDelayMax) {
        mIdleIndex = 0;
        mNormalIdleIndex = 0;
        SetBool(ActionDefine::Action_Idle, true);
    } else {
        ++mNormalIdleIndex;
    }
}

// More than a question: a dead unit is put into its lying state, and true tells the caller to
// leave the idles alone.
bool AnimatorComponent::IdleCheckDead() {
    if (!UnitObject || !UnitObject->IsDead()) return false;
    ForcePlayAction(std::string(ActionDefine::GetHitGround), true);
    return true;
}

}  // namespace kage
