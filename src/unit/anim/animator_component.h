// Plays a unit's named actions on its model's animator, and answers which state the unit is in.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace kage {

class AnimatorComponent : public Component {
public:
    // Restarts the state with `replay` when it is current already. `roledead` rides along to a deferred play only.
    void ForcePlayAction(std::string actionName, bool replay = true, bool roledead = false, int layer = 0);
    void ForcePlaySocialAction(std::string actionName);

    PROPERTY bool isIdle() const;
    PROPERTY bool isFightIdle() const;
    PROPERTY bool isRun() const;
    PROPERTY bool isRunOrFightRun() const;
    PROPERTY bool isJumpEnd() const;
    PROPERTY bool isPatrol() const;
    PROPERTY bool isLeftWalk() const;
    PROPERTY bool isRightWalk() const;
    PROPERTY bool isAlert() const;
    PROPERTY bool isBorn() const;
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
    PROPERTY bool isEmbraceMoveAIdle() const;
    PROPERTY bool isHandstand() const;
    PROPERTY bool isHandstandWalk() const;
    bool HasState(int layer, int stateHash) const;

    void CarryWalk();
    void PlayLiftWalk();
    void HandstandWalk();
    void PlayerHandstandWalk();
    void PlayerHandstandIdle();
    void PlayerEmbraceWalk();
    void RunAtk2Idle();
    void PlayBossReadyIdle(bool value);
    void PlayBossLoss();
    void SetTalkIdleState(bool state);
    void PlayerPlayRun();
    void PlayRun();
    void PlayerPlayIdle();
    void MoveStateIdle();
    void PlayQteWalk(bool focus);
    void PlayQteLeftWalk(bool focus);
    void PlayQteRightWalk(bool focus);
};

}  // namespace kage
