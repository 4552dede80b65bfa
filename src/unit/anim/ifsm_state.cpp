/*
 * Creates state objects by name and does their entry work, which is mostly lowering animator
 * flags. CreateIFSMState finds a factory in a table and stamps the name on the new object. The
 * caller must then set the unit before EnterState, because the entry work asks it for its kind and
 * its animator. Flags are lowered only for units that are not NPCs, and each state chooses which
 * ones it spares.
 */
#include "unit/anim/ifsm_state.h"

#include <fmt/format.h>

#include "base/map.h"
#include "combat/skill_component.h"
#include "engine/animation/animator.h"
#include "unit/anim/action_define.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/fsm_define.h"
#include "unit/anim/internal/unit_kinds.h"
#include "unit/base/i_unit_object.h"

namespace kage {
namespace {

// The locomotion flags, in the order in which they are cleared.
void ClearFlags(const Ref<Animator>& animator, std::initializer_list<int> flags) {
    if (!animator) return;
    for (const int flag : flags) animator->SetBool(flag, false);
}

// For states that keep no locomotion flag, those for idling included. A caller that wants a flag
// up must raise it after the state is entered.
void ClearAllSeven(const Ref<Animator>& animator) {
    ClearFlags(animator, {ActionDefine::Action_Run, ActionDefine::Action_FightRun, ActionDefine::Action_RunStop,
                          ActionDefine::Action_FightRunStop, ActionDefine::Action_Idle, ActionDefine::Action_NormalIdle,
                          ActionDefine::Action_CS});
}

// The animator that the unit's driver holds, which may differ from the one the state was entered with.
Ref<Animator> UnitAnimator(const Ref<IUnitObject>& unit) {
    return unit && unit->AnimatorComponent ? unit->AnimatorComponent->mAnimator : nullptr;
}

// Every unit that is not an NPC counts, while a null unit does not, so entry work without a unit
// leaves the flags alone.
bool IsPlayerSide(const Ref<IUnitObject>& unit) { return unit && !IsNpcUnit(unit); }

using Factory = Shared<IFSMState> (*)();

// Gives every state class a creator of the same signature, so that plain function pointers fill
// the table.
template <class State>
Shared<IFSMState> Make() {
    return MakeShared<State>();
}

// By name; built at the first call, the numbers are the states' order in FSMDefine.
const Map<std::string, Factory>& Factories() {
    static const Map<std::string, Factory> factories{
        {std::string(FSMDefine::FSMSTATE_IDLE), &Make<FSMStateIdle>},
        {std::string(FSMDefine::FSMSTATE_RUN), &Make<FSMStateRun>},
        {std::string(FSMDefine::FSMSTATE_ACT), &Make<FSMStateAct>},
        {std::string(FSMDefine::FSMSTATE_CS), &Make<FSMStateCS>},
        {std::string(FSMDefine::FSMSTATE_ATTACK), &Make<FSMStateAttack>},
        {std::string(FSMDefine::FSMSTATE_SKILL), &Make<FSMStateSkill>},
        {std::string(FSMDefine::FSMSTATE_HURT), &Make<FSMStateHurt>},
        {std::string(FSMDefine::FSMSTATE_BUFF), &Make<FSMStateBuff>},
        {std::string(FSMDefine::FSMSTATE_JUMP), &Make<FSMStateJump>},
    };
    return factories;
}

}  // namespace

// Each call makes a new object, so nothing carries over from an earlier visit to the same state.
// The name is stored here because the classes do not know their own, and FSMComponent compares it.
Shared<IFSMState> IFSMState::CreateIFSMState(std::string_view name) {
    const Factory* factory = Factories().Find(name);
    if (!factory) throw OutOfRange(fmt::format("there is no logical state \"{}\"", name));
    Shared<IFSMState> state = (*factory)();
    state->SetFSMSTATE(std::string(name));
    return state;
}

void IFSMState::EnterState(Ref<Animator> animator) { mAnimator = animator; }

// Drops both references, so a state object that someone still holds no longer reaches its unit or
// animator.
void IFSMState::Destroy() {
    mAnimator = nullptr;
    mUnitObject = nullptr;
}

void FSMStateIdle::EnterState(Ref<Animator> animator) {
    IFSMState::EnterState(animator);
    if (IsPlayerSide(UnitObject())) ClearAllSeven(UnitAnimator(UnitObject()));
}

// Action_Run and Action_FightRun are spared, so a run already flagged goes on. Only the idle, stop
// and CS flags are lowered.
void FSMStateRun::EnterState(Ref<Animator> animator) {
    IFSMState::EnterState(animator);
    if (!IsPlayerSide(UnitObject())) return;
    ClearFlags(UnitAnimator(UnitObject()),
               {ActionDefine::Action_Idle, ActionDefine::Action_NormalIdle, ActionDefine::Action_CS,
                ActionDefine::Action_RunStop, ActionDefine::Action_FightRunStop});
}

void FSMStateCS::EnterState(Ref<Animator> animator) {
    IFSMState::EnterState(animator);
    const Ref<IUnitObject> unit = UnitObject();
    if (!IsPlayerSide(unit) || !unit->AnimatorComponent) return;
    // When layer 0 of the animator has no run state, the flags are left untouched.
    if (!unit->AnimatorComponent->HasState(0, ActionDefine::Action_Run)) return;
    // Six of the seven flags: Action_CS is spared, as it belongs to the state being entered.
    ClearFlags(UnitAnimator(unit),
               {ActionDefine::Action_Run, ActionDefine::Action_FightRun, ActionDefine::Action_RunStop,
                ActionDefine::Action_FightRunStop, ActionDefine::Action_Idle, ActionDefine::Action_NormalIdle});
}

void FSMStateAttack::EnterState(Ref<Animator> animator) {
    IFSMState::EnterState(animator);
    if (IsPlayerSide(UnitObject())) ClearAllSeven(UnitAnimator(UnitObject()));
}

void FSMStateSkill::EnterState(Ref<Animator> animator) {
    IFSMState::EnterState(animator);
    if (IsPlayerSide(UnitObject())) ClearAllSeven(UnitAnimator(UnitObject()));
}

// The skill component is told that its movement is complete before the unit's kind is tested, so
// NPCs get the call too. A unit without that component returns early and keeps its flags.
void FSMStateHurt::EnterState(Ref<Animator> animator) {
    IFSMState::EnterState(animator);
    const Ref<IUnitObject> unit = UnitObject();
    if (!unit || !unit->SkillComponent) return;
    unit->SkillComponent->OnSkillMovementCompleteCallback();
    if (IsPlayerSide(unit)) ClearAllSeven(UnitAnimator(unit));
}

void FSMStateBuff::EnterState(Ref<Animator> animator) {
    IFSMState::EnterState(animator);
    if (IsPlayerSide(UnitObject())) ClearAllSeven(UnitAnimator(UnitObject()));
}

// Lowers the same six flags as the CS state and likewise spares Action_CS, but does not ask
// whether the animator has a run state.
void FSMStateJump::EnterState(Ref<Animator> animator) {
    IFSMState::EnterState(animator);
    if (!IsPlayerSide(UnitObject())) return;
    ClearFlags(UnitAnimator(UnitObject()),
               {ActionDefine::Action_Run, ActionDefine::Action_FightRun, ActionDefine::Action_RunStop,
                ActionDefine::Action_FightRunStop, ActionDefine::Action_Idle, ActionDefine::Action_NormalIdle});
}

}  // namespace kage
