// One logical state of a unit: what it is doing as far as input, movement, skills and buffs are concerned. A state
// object lives from one transition of the unit's FSMComponent to the next; entering it clears the animator's
// locomotion flags that would otherwise pull the animation back into a run or an idle.
#pragma once

#include <string>
#include <string_view>

#include "base/ref.h"
#include "base/shared.h"

namespace kage {

class Animator;
class IUnitObject;

class IFSMState {
public:
    virtual ~IFSMState() = default;

    // One of the nine names of FSMDefine; any other name throws OutOfRange.
    static Shared<IFSMState> CreateIFSMState(std::string_view name);

    virtual void EnterState(Ref<Animator> animator);
    virtual void ExitState() {}
    // Once a frame. Spelt as the scripts call it.
    virtual void Excute() {}
    virtual void Destroy();

    PROPERTY Ref<IUnitObject> UnitObject() const { return mUnitObject; }
    void SetUnitObject(Ref<IUnitObject> unit) { mUnitObject = unit; }
    PROPERTY const std::string& FSMSTATE() const { return mFSMSTATE; }
    void SetFSMSTATE(std::string name) { mFSMSTATE = std::move(name); }

    // Held from EnterState to Destroy.
    Ref<Animator> mAnimator;

private:
    Ref<IUnitObject> mUnitObject;
    std::string mFSMSTATE;
};

class FSMStateIdle : public IFSMState {
public:
    void EnterState(Ref<Animator> animator) override;
};

class FSMStateRun : public IFSMState {
public:
    void EnterState(Ref<Animator> animator) override;
};

class FSMStateAct : public IFSMState {};

class FSMStateCS : public IFSMState {
public:
    void EnterState(Ref<Animator> animator) override;
};

class FSMStateAttack : public IFSMState {
public:
    void EnterState(Ref<Animator> animator) override;
};

class FSMStateSkill : public IFSMState {
public:
    void EnterState(Ref<Animator> animator) override;
};

class FSMStateHurt : public IFSMState {
public:
    void EnterState(Ref<Animator> animator) override;
};

class FSMStateBuff : public IFSMState {
public:
    void EnterState(Ref<Animator> animator) override;
};

class FSMStateJump : public IFSMState {
public:
    void EnterState(Ref<Animator> animator) override;
};

}  // namespace kage
