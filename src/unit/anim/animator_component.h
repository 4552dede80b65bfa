// Plays a unit's named actions on its model's animator.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace kage {

class IUnitObject;

class AnimatorComponent : public Component {
public:
    // Set by the unit base before it is initialised.
    Ref<IUnitObject> UnitObject;
    void Init();
    void OnUpdate();
    void Clear();
    // Restarts the state with `replay` when it is current already.
    void ForcePlayAction(std::string actionName, bool replay = true, bool roledead = false, int layer = 0);

    PROPERTY bool isIdle() const;
    PROPERTY bool isFightIdle() const;
    PROPERTY bool isRun() const;
    PROPERTY bool isRunOrFightRun() const;
    PROPERTY bool isJumpEnd() const;
    PROPERTY bool isRunAttack() const;
    PROPERTY bool isSkillWind() const;
    PROPERTY bool isSkillWindTarget() const;
    PROPERTY bool isBackSkill() const;
    PROPERTY bool isCS() const;
    PROPERTY bool isLiftState() const;
    PROPERTY bool isLiftWalk() const;
    PROPERTY bool isLiftIdle() const;
    PROPERTY bool isCarryIdle() const;
    PROPERTY bool isCarryWalk() const;
    PROPERTY bool isEmbraceStatus() const;
    PROPERTY bool isEmbraceIdle() const;
    PROPERTY bool isEmbraceWalk() const;
    PROPERTY bool isHandstand() const;
    PROPERTY bool isHandstandWalk() const;

    // Whether layer 0 plays the state of that name.
    bool IsCurrentState(std::string_view name) const;

    void CarryWalk();
    void PlayLiftWalk();
    void HandstandWalk();
    void PlayerHandstandWalk();
    void PlayerHandstandIdle();
    void PlayerEmbraceWalk();
    void RunAtk2Idle();
    void PlayerPlayRun();
    void PlayRun();
    void PlayerPlayIdle();
    void MoveStateIdle();
    void PlayQteWalk(bool focus);
    void PlayQteLeftWalk(bool focus);
    void PlayQteRightWalk(bool focus);
};

}  // namespace kage
