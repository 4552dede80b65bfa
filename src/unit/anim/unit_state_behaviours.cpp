/*
 * Ties the animator's states to the unit they animate. On entry a state typically finds the unit,
 * sets its logical state and clears animator flags that are still set; updates scale the playback
 * or run timers, and exits clear what belonged to the state. LookUp must come before the other
 * shared steps, since EnterLogicalState and IsPlayer read the unit it caches. The unit's kind
 * decides the rest: the local player also reports to the server, while another player may have an
 * action forced on it.
 */
#include "unit/anim/unit_state_behaviours.h"

#include <cmath>

#include "combat/skill_component.h"
#include "common/client_event_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/game_command.h"
#include "unit/anim/action_define.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/fsm_component.h"
#include "unit/anim/fsm_define.h"
#include "unit/anim/internal/unit_kinds.h"
#include "unit/anim/live_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_control_manager.h"

namespace kage {
namespace {

// These hashes play different parts: `SpeedAdd` is written as a float, `Empty` is played as a
// state, the collect and fishing hashes are compared with a state's nameHash, and `Warning` is
// both a state to look for and an integer to reset.
const int kWarning = Animator::Hash("Warning");
const int kSpeedAdd = Animator::Hash("SpeedAdd");
const int kEmpty = Animator::Hash("Empty");
const int kCollect4 = Animator::Hash("collect4");
const int kFishing = Animator::Hash("fishing");
const int kFishingLoop = Animator::Hash("fishingLoop");
const int kFishingEnd = Animator::Hash("fishingEnd");

// Writes each flag without asking whether the controller has a matching state; ClearIfPresent is
// the variant that asks.
void Clear(const Ref<Animator>& animator, std::initializer_list<int> flags) {
    if (!animator) return;
    for (const int flag : flags) animator->SetBool(flag, false);
}

// An animator bool stays set until it is written again, so a run or idle request made before an
// action would still stand when the action ends.
void ClearAllSeven(const Ref<Animator>& animator) {
    Clear(animator, {ActionDefine::Action_Run, ActionDefine::Action_FightRun, ActionDefine::Action_RunStop,
                     ActionDefine::Action_FightRunStop, ActionDefine::Action_Idle, ActionDefine::Action_NormalIdle,
                     ActionDefine::Action_CS});
}

// The one hash names both a state on layer 0 and the bool, so the flag is written only where the
// controller has a state of that name.
void ClearIfPresent(const Ref<Animator>& animator, int flag) {
    if (animator && animator->HasState(0, flag)) animator->SetBool(flag, false);
}

// Needs an animator: unlike Clear, it does not test for one.
void ResetAttackIntegers(const Ref<Animator>& animator) {
    for (const int parameter :
         {ActionDefine::Action_Attack, ActionDefine::Action_Lean, ActionDefine::Action_Lean2Attack,
          ActionDefine::Action_Attack2Lean, ActionDefine::Action_AttackUp, ActionDefine::Action_AttackDown}) {
        animator->SetInteger(parameter, 0);
    }
}

void Raise(uint16_t id, const Any& argument) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(id, argument);
}

// An added speed of about 0 plays at the normal rate. So does a base speed of 0, which has no ratio to give, and a
// speed that is no number.
float SpeedRatio(float base, float added) {
    if (Math::Approximately(added, 0) || base == 0) return 1;
    // A base of 5 with 1 added gives 6 / 5 = 1.2; with -2 added it gives 0.6, a slower clip.
    const float ratio = (base + added) / base;
    return std::isfinite(ratio) ? ratio : 1;
}

bool ScriptIsOneOf(const Ref<IUnitObject>& unit, std::initializer_list<std::string_view> scripts) {
    const std::string script = unit->Script();
    return std::ranges::find(scripts, script) != scripts.end();
}

// The unit's server speeds, if its run may be scaled: NPCs only of the listed script kinds.
bool SpeedsOf(const Ref<IUnitObject>& unit, const Ref<Animator>& animator,
              std::initializer_list<std::string_view> npcScripts, std::string_view baseName, std::string_view addName,
              float& base, float& added) {
    if (!unit || !unit->DataObject || !animator) return false;
    // Only NPCs are filtered by script; a player passes whatever its script is. When the answer is
    // false, `base` and `added` keep the caller's values.
    if (IsNpcUnit(unit) && !ScriptIsOneOf(unit, npcScripts)) return false;
    base = unit->DataObject->QueryPropFloat(baseName);
    added = unit->DataObject->QueryPropFloat(addName);
    return true;
}

// The lock-on marker of another player or an NPC, and its rest position.
bool MarkerOf(const Ref<IUnitObject>& unit, Vector3& offset, Ref<SceneObject>& marker) {
    // When neither cast fits, both outputs stay as they were. IdleController ignores the answer
    // and works with what its members then hold.
    if (const Ref<PlayerObject> player = unit.As<PlayerObject>()) {
        offset = player->TargetOffset();
        marker = player->TargetEffect();
        return true;
    }
    if (const Ref<NpcObject> npc = unit.As<NpcObject>()) {
        offset = npc->TargetOffset();
        marker = npc->TargetEffect();
        return true;
    }
    return false;
}

// The entry of both idle states: a held arrow attack plays, the unit's logical state becomes idle, and a player's
// run-stop and idle triggers are cleared.
void EnterIdleState(const Ref<Animator>& animator, const Ref<IUnitObject>& unit) {
    if (unit && unit->FSMComponent) {
        // The skill component gets its turn before the logical state changes, and nothing here
        // clears the arrow command ahead of it. The FSM component is tested again afterwards,
        // since this call runs other code in between.
        if (unit->SkillComponent) unit->SkillComponent->OnArrowAttackCommandEvent();
        if (unit->FSMComponent) unit->FSMComponent->EnterState(std::string(FSMDefine::FSMSTATE_IDLE));
    }
    if (IsAnyPlayer(unit)) {
        // Action_Run and Action_FightRun are not in this list; RunController drops those on its
        // own exit.
        Clear(animator, {ActionDefine::Action_RunStop, ActionDefine::Action_FightRunStop, ActionDefine::Action_Idle,
                         ActionDefine::Action_NormalIdle, ActionDefine::Action_CS});
    }
}

// A unit other than the local player that is still walking a path runs on.
void RunOnAlongPath(const Ref<IUnitObject>& unit) {
    // The idle states call this after EnterIdleState, so that the run is the last thing requested
    // and is not followed by the idle entry.
    if (unit && !IsLocalPlayer(unit) && unit->IsFindingPath() && unit->AnimatorComponent) {
        unit->AnimatorComponent->PlayRun();
    }
}

void ResetHeadPoint(const Ref<IUnitObject>& unit) {
    if (unit && unit->HeadPoint) unit->HeadPoint->SetLocalPosition(unit->HeadPointLocalPos);
}

}  // namespace

// ---- The shared steps

void UnitStateBehaviour::LookUp(const Ref<Animator>& animator) {
    // The unit is kept once found. While the driver has none yet, the member stays empty and the
    // next entry tries again.
    if (UnitObject || !animator) return;
    if (const Ref<AnimatorComponent> driver = animator->Object()->GetComponent<AnimatorComponent>()) {
        UnitObject = driver->UnitObject;
    }
}

void UnitStateBehaviour::EnterLogicalState(std::string_view state, bool clearArrowCommand) {
    if (!UnitObject || !UnitObject->FSMComponent) return;
    // Dropped before EnterState, so that code run by the change of state already sees the command
    // cleared. Without an FSM component the command stays as it was.
    if (clearArrowCommand && UnitObject->SkillComponent) UnitObject->SkillComponent->ArrowAttackCommand = false;
    UnitObject->FSMComponent->EnterState(std::string(state));
}

// Callers use UnitObject straight after a true answer, so the kind tests have to answer false for
// an empty unit.
bool UnitStateBehaviour::IsPlayer() const { return IsAnyPlayer(UnitObject); }

// ---- The family

void AttackController::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    LookUp(animator);
    EnterLogicalState(FSMDefine::FSMSTATE_ATTACK, true);
    if (IsPlayer()) ClearAllSeven(animator);
}

void AttackController::OnStateUpdate(Ref<Animator>, const AnimatorStateInfo&, int) {
    if (!IsLocalPlayer(UnitObject) || !UnitObject->AnimatorComponent) return;
    // Asked every frame and not just on entry, because a run can also begin while the attack
    // plays.
    if (UnitObject->AnimatorComponent->isRun()) UnitObject->AnimatorComponent->MoveStateIdle();
}

void AttackController::OnStateExit(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    // An integer parameter keeps its value until it is written, so an attack number left here
    // could start an attack again.
    animator->SetInteger(ActionDefine::Action_Attack, 0);
}

void AttackRunController::OnStateUpdate(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    float base = 0, added = 0;
    // Without a unit or its data, or for an NPC of another script, `SpeedAdd` keeps the value it
    // had.
    if (!SpeedsOf(UnitObject, animator, {"NormalNpc", "SkillNpc"}, "RunSpeed", "RunSpeedAdd", base, added)) return;
    // Goes to a parameter and not to the animator's overall speed, which is what RunController
    // sets; so there is no overall rate to restore on exit.
    animator->SetFloat(kSpeedAdd, SpeedRatio(base, added));
}

void AttackRunBackController::OnStateUpdate(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    float base = 0, added = 0;
    // The same scaling from the walk speeds: 2 with 1 added plays at 1.5.
    if (!SpeedsOf(UnitObject, animator, {"NormalNpc", "SkillNpc"}, "WalkSpeed", "WalkSpeedAdd", base, added)) return;
    animator->SetFloat(kSpeedAdd, SpeedRatio(base, added));
}

void SkillController::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    LookUp(animator);
    // The arrow command survives a skill, whereas an attack, hurt, buff or CS entry clears it.
    EnterLogicalState(FSMDefine::FSMSTATE_SKILL, false);
    if (IsPlayer()) ClearAllSeven(animator);
}

void HurtController::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    LookUp(animator);
    EnterLogicalState(FSMDefine::FSMSTATE_HURT, true);
    if (IsPlayer()) ClearAllSeven(animator);
    if (UnitObject && UnitObject->DataObject && UnitObject->AnimatorComponent) {
        // A rate other than 1, such as a run sets, must not carry over into the hurt clip.
        UnitObject->AnimatorComponent->SetAnimatorSpeed(1);
    }
}

void BuffController::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    LookUp(animator);
    EnterLogicalState(FSMDefine::FSMSTATE_BUFF, true);
    if (IsPlayer() && UnitObject->AnimatorComponent) ClearAllSeven(animator);
}

void CSController::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    LookUp(animator);
    EnterLogicalState(FSMDefine::FSMSTATE_CS, true);
    if (!IsPlayer() || !UnitObject->AnimatorComponent) return;
    // A controller without a run state on layer 0 keeps its flags untouched. Action_CS is not in
    // the list below either way: it belongs to this state and is cleared in OnStateExit.
    if (!UnitObject->AnimatorComponent->HasState(0, ActionDefine::Action_Run)) return;
    Clear(animator, {ActionDefine::Action_Run, ActionDefine::Action_FightRun, ActionDefine::Action_RunStop,
                     ActionDefine::Action_FightRunStop, ActionDefine::Action_Idle, ActionDefine::Action_NormalIdle});
}

void CSController::OnStateExit(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    ClearIfPresent(animator, ActionDefine::Action_CS);
}

void ActController::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    LookUp(animator);
    EnterLogicalState(FSMDefine::FSMSTATE_ACT, false);
}

// ---- Idles

void IdleController::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&, int layer) {
    LookUp(animator);
    const Ref<IUnitObject> unit = UnitObject;
    EnterIdleState(animator, unit);
    // Another player or an NPC refreshes the marker on each entry; for the local player the two
    // members stay as they are.
    if (unit && !IsLocalPlayer(unit)) MarkerOf(unit, TargetOffset, TargetEffect);
    RunOnAlongPath(unit);
    if (IsLocalPlayer(unit)) {
        // Only the local player reports its idle: first the action name with its layer, then the
        // stop. The event with false follows for listeners in the client.
        GameCommand::SendActionName("Idle", layer);
        if (const Ref<RoleControlManager> control = RoleControlManager::Instance()) control->SendStop2Server();
        Raise(ClientEventDefine::Role_BeHurt, false);
    }
    ResetHeadPoint(unit);
    // Only the height of the rest position is used: an offset of (1, 2, 3) puts the marker at (0,
    // 2, 0).
    if (TargetEffect) TargetEffect->Transform()->SetLocalPosition({0, TargetOffset.y, 0});
}

void IdleController::OnStateExit(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    ClearIfPresent(animator, ActionDefine::Action_Idle);
    if (IsPlayer() && UnitObject->AnimatorComponent) UnitObject->AnimatorComponent->ResetIdleIndex();
}

void FightIdleController::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    LookUp(animator);
    const Ref<IUnitObject> unit = UnitObject;
    // Shares the idle entry with IdleController, but moves no marker and reports nothing to the
    // server.
    EnterIdleState(animator, unit);
    RunOnAlongPath(unit);
    ResetHeadPoint(unit);
}

void NormalIdleController::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    LookUp(animator);
    EnterLogicalState(FSMDefine::FSMSTATE_IDLE, false);
    // All seven flags go here, the two run flags included, while the other idles leave those two
    // alone. The entry above does not play a held arrow attack either.
    if (IsPlayer()) ClearAllSeven(animator);
    if (IsLocalPlayer(UnitObject)) {
        if (UnitObject->SkillComponent) UnitObject->SkillComponent->RemoteStep = 0;
        Raise(ClientEventDefine::Role_BeHurt, false);
    }
    ResetHeadPoint(UnitObject);
}

void NormalIdleController::OnStateExit(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    ClearIfPresent(animator, ActionDefine::Action_NormalIdle);
}

void SocialNormalIdleController::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    // Only finds the unit: its logical state and the animator's flags stay as the previous state
    // left them.
    LookUp(animator);
}

// ---- Runs

void RunController::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    LookUp(animator);
    EnterLogicalState(FSMDefine::FSMSTATE_RUN, false);
    if (IsPlayer()) {
        // Action_Run and Action_FightRun are left set, as they belong to this state; OnStateExit
        // clears them.
        Clear(animator, {ActionDefine::Action_Idle, ActionDefine::Action_NormalIdle, ActionDefine::Action_CS,
                         ActionDefine::Action_RunStop, ActionDefine::Action_FightRunStop});
    }
    if (IsLocalPlayer(UnitObject) && UnitObject->mIsArrow && !UnitObject->ChangeResource) {
        // Sends an archer's layer 1 to `Empty`, so that a clip there does not go on over the run.
        // This is held back while ChangeResource is set.
        animator->Play(kEmpty, 1);
        if (UnitObject->SkillComponent) UnitObject->SkillComponent->RemoteStep = 0;
    }
}

void RunController::OnStateUpdate(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    float base = 0, added = 0;
    if (!SpeedsOf(UnitObject, animator, {"NormalNpc", "EventNpc", "SkillNpc"}, "RunSpeed", "RunSpeedAdd", base,
                  added)) {
        return;
    }
    // Scales the whole animator, which is why OnStateExit has to put the rate back. Event NPCs are
    // scaled here too, though not in the two attack runs.
    if (UnitObject->AnimatorComponent) UnitObject->AnimatorComponent->SetAnimatorSpeed(SpeedRatio(base, added));
}

void RunController::OnStateExit(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    ClearIfPresent(animator, ActionDefine::Action_Run);
    ClearIfPresent(animator, ActionDefine::Action_FightRun);
    // Without this, a run at 1.2 would leave the clips after it playing at 1.2 as well.
    if (UnitObject && UnitObject->DataObject && UnitObject->AnimatorComponent) {
        UnitObject->AnimatorComponent->SetAnimatorSpeed(1);
    }
}

// ---- The archer's layer

void EmptyController::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    LookUp(animator);
    const Ref<IUnitObject> unit = UnitObject;
    if (!unit || !unit->mIsArrow || !unit->FSMComponent || !unit->AnimatorComponent) return;
    const Ref<AnimatorComponent> driver = unit->AnimatorComponent;
    // A run attack still under way keeps its logical state and its attack integers.
    if (driver->isRunAttack()) return;
    // A unit that runs, rolls or uses a skill keeps that logical state, as this layer being empty
    // says nothing about its body. The attack integers are reset all the same.
    if (!driver->isOnlyRun() && !driver->isSkill() && !driver->isRoll()) {
        unit->FSMComponent->EnterState(std::string(FSMDefine::FSMSTATE_IDLE));
    }
    ResetAttackIntegers(animator);
}

void EmptyController::OnStateUpdate(Ref<Animator>, const AnimatorStateInfo&, int) {
    if (!IsOtherPlayer(UnitObject) || !UnitObject->AnimatorComponent) return;
    const Ref<AnimatorComponent> driver = UnitObject->AnimatorComponent;
    // Each run attack has its own second: one that follows a forced end is not cut at once.
    if (!driver->isRunAttack()) {
        mCurrentTime = 0;
        return;
    }
    mCurrentTime += Time::Delta();
    // The limit has to be passed, not just reached: with a limit of 1 and frames of 0.25, the idle
    // is forced on the fifth frame.
    if (mCurrentTime > mMaxTime) driver->ForcePlayAction(std::string(ActionDefine::Idle), true, false, 0);
}

void EmptyController::OnStateExit(Ref<Animator>, const AnimatorStateInfo&, int) { mCurrentTime = 0; }

void ArrowAttackController::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    LookUp(animator);
    EnterLogicalState(FSMDefine::FSMSTATE_ATTACK, true);
    const Ref<IUnitObject> unit = UnitObject;
    // Starts the count that OnStateUpdate carries on. It adds up frame times, so the value is time
    // since the entry and not a share of the clip.
    if (IsLocalPlayer(unit) && unit->AnimatorComponent) unit->AnimatorComponent->SetArrowNormalizedTime(0);
    if (IsOtherPlayer(unit) && unit->AnimatorComponent && !unit->AnimatorComponent->isRunAttack()) {
        // Another player that shoots without a run attack is forced into the fight idle, before
        // the flags are cleared below.
        unit->AnimatorComponent->ForcePlayAction(std::string(ActionDefine::FightIdle), true, false, 0);
    }
    if (IsPlayer()) ClearAllSeven(animator);
}

void ArrowAttackController::OnStateUpdate(Ref<Animator>, const AnimatorStateInfo&, int) {
    if (!IsLocalPlayer(UnitObject) || !UnitObject->AnimatorComponent) return;
    const Ref<AnimatorComponent> driver = UnitObject->AnimatorComponent;
    driver->SetArrowNormalizedTime(driver->ArrowNormalizedTime() + Time::Delta());
}

void ArrowAttackController::OnStateExit(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    // The attack number is reset for every unit; what follows concerns the local player alone.
    animator->SetInteger(ActionDefine::Action_Attack, 0);
    if (!IsLocalPlayer(UnitObject) || !UnitObject->AnimatorComponent) return;
    const Ref<AnimatorComponent> driver = UnitObject->AnimatorComponent;
    if (driver->mAnimator) driver->mAnimator->SetFloat(ActionDefine::Action_ATK_UD, 0);
    driver->SetArrowNormalizedTime(0);
}

// ---- Resets

void ClearStateController::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    LookUp(animator);
    // The same condition as in EnterLogicalState, but this state only resets: it enters no logical
    // state.
    if (UnitObject && UnitObject->FSMComponent && UnitObject->SkillComponent) {
        UnitObject->SkillComponent->ArrowAttackCommand = false;
    }
    for (const int flag : {ActionDefine::Action_Run, ActionDefine::Action_FightRun, ActionDefine::Action_RunStop,
                           ActionDefine::Action_FightRunStop, ActionDefine::Action_Idle,
                           ActionDefine::Action_NormalIdle, ActionDefine::Action_CS}) {
        // This runs for units of every kind, so each flag is checked against the controller first.
        // ClearAllSeven, which does not check, is called only after a player test.
        ClearIfPresent(animator, flag);
    }
    if (animator->HasState(0, kWarning)) animator->SetInteger(kWarning, 0);
    if (IsLocalPlayer(UnitObject) && UnitObject->SkillComponent) UnitObject->SkillComponent->RemoteStep = 0;
}

void WarningController::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    // Zeroed on entry and again on exit, so that a value written while the state plays does not
    // outlast it.
    animator->SetInteger(kWarning, 0);
}

void WarningController::OnStateExit(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    animator->SetInteger(kWarning, 0);
}

// ---- Jumps

void JumpEnterController::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    // Works on the flags alone. Neither the unit nor its logical state is touched until
    // JumpExitController.
    Clear(animator, {ActionDefine::Action_Run, ActionDefine::Action_RunStop, ActionDefine::Action_FightRunStop,
                     ActionDefine::Action_Idle, ActionDefine::Action_NormalIdle, ActionDefine::Action_CS});
}

void JumpTwoUpController::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    // Clears the other four jump flags and leaves Action_JumpTwoUp, which JumpExitController takes
    // away.
    Clear(animator, {ActionDefine::Action_JumpStart, ActionDefine::Action_JumpUp, ActionDefine::Action_JumpEnd,
                     ActionDefine::Action_JumpDown});
}

void JumpExitController::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    LookUp(animator);
    // Action_JumpDown is left out here and cleared in OnStateExit, so it stays as it was while
    // this state plays.
    Clear(animator, {ActionDefine::Action_JumpStart, ActionDefine::Action_JumpTwoUp, ActionDefine::Action_JumpUp,
                     ActionDefine::Action_JumpEnd});
    animator->SetInteger(ActionDefine::Action_Attack, 0);
    // A unit without an FSM component gets neither the jump state nor the event below, though its
    // flags are already cleared.
    if (!UnitObject || !UnitObject->FSMComponent) return;
    UnitObject->FSMComponent->EnterState(std::string(FSMDefine::FSMSTATE_JUMP));
    // Raised last, so that listeners find the unit already in its jump state. It goes out for
    // other players too, with the Ident to tell whose skill is meant.
    if (IsPlayer()) Raise(ClientEventDefine::Skill_Cancel, Any::Of(UnitObject->Ident));
}

void JumpExitController::OnStateExit(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    Clear(animator, {ActionDefine::Action_JumpDown});
}

// ---- Life-skill tools

void ToolGatherController::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    // Searches upwards from the animator's object, where LookUp would ask for an AnimatorComponent
    // on that object itself.
    if (!UnitObject && animator) UnitObject = animator->Object()->GetComponentInParent<IUnitObject>();
}

void ToolGatherController::OnStateUpdate(Ref<Animator>, const AnimatorStateInfo& state, int) {
    if (!UnitObject || !UnitObject->LiveComponent) return;
    // Repeated every frame the state plays; LiveComponent ignores the request while it holds a
    // tool. A state with any other name asks for nothing.
    if (state.nameHash == kCollect4) {
        UnitObject->LiveComponent->OnCreateLiveTool("CT");
    } else if (state.nameHash == kFishing || state.nameHash == kFishingLoop || state.nameHash == kFishingEnd) {
        UnitObject->LiveComponent->OnCreateLiveTool("YUGAN");
    }
}

// The unit is looked up afresh, so the tool goes even when no entry ever found one.
void ToolGatherController::OnStateExit(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    if (!animator) return;
    const Ref<IUnitObject> unit = animator->Object()->GetComponentInParent<IUnitObject>();
    if (!unit) return;
    // The search includes inactive objects, so a hidden component is still reached. The text
    // passed on leads LiveComponent to its Clear.
    if (const Ref<LiveComponent> live = unit->Object()->GetComponentInChildren<LiveComponent>(true)) {
        live->OnCreateLiveTool("StopGather");
    }
}

}  // namespace kage
