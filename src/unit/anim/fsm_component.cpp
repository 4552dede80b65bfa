/*
 * Swaps a unit's state objects and passes the frame update on to the current one. EnterState
 * destroys the old state, creates the new one by name, gives it the unit and then runs its entry
 * work. The queries only compare the current state's name.
 */
#include "unit/anim/fsm_component.h"

#include "unit/anim/animator_component.h"
#include "unit/anim/fsm_define.h"
#include "unit/base/i_unit_object.h"

namespace kage {

void FSMComponent::Init() { mState = nullptr; }

void FSMComponent::EnterState(std::string name) {
    if (!UnitObject || !UnitObject->AnimatorComponent) return;
    // The old state leaves mState before the new one is created, so a name that throws leaves no
    // destroyed state behind.
    if (const Shared<IFSMState> old = std::exchange(mState, nullptr)) old->Destroy();
    const Shared<IFSMState> state = IFSMState::CreateIFSMState(name);
    mState = state;
    // Entry work reads the unit, so it must be set first.
    state->SetUnitObject(UnitObject);
    state->EnterState(UnitObject->AnimatorComponent->mAnimator);
}

bool FSMComponent::InState(std::string_view name) const { return mState && mState->FSMSTATE() == name; }

std::string FSMComponent::GetCurrentState() const { return mState->FSMSTATE(); }

bool FSMComponent::InSkillMovingState() const {
    return InState(FSMDefine::FSMSTATE_ATTACK) || InState(FSMDefine::FSMSTATE_SKILL);
}

bool FSMComponent::InNotFightingState() const {
    return !mState || InState(FSMDefine::FSMSTATE_IDLE) || InState(FSMDefine::FSMSTATE_RUN) ||
           InState(FSMDefine::FSMSTATE_CS);
}

void FSMComponent::OnUpdate() {
    // The local reference keeps the state alive if its own update causes a transition.
    if (const Shared<IFSMState> state = mState) state->Excute();
}

void FSMComponent::Clear() {
    if (const Shared<IFSMState> state = std::exchange(mState, nullptr)) state->Destroy();
    UnitObject = nullptr;
}

}  // namespace kage
