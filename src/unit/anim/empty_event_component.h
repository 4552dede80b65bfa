// Takes, and ignores, the clip events of model assets whose clips are not to act.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace kage {

class EmptyEventComponent : public Component {
public:
    void OnIVewAnimatorRandomSound(std::string /*param*/) {}
    void PlayEffect(std::string /*ids*/) {}
    void OnAnimatorModelInvisiableEndEvent() {}
    void OnAnimatorEffect(int /*effectId*/) {}
    void OnSkillMovementCompleteCallback() {}
    void OnCameraShakeEvent(int /*shake*/) {}
    void OnBlackCameraColor(std::string /*param*/) {}
    void ClearActionToIdle() {}
    void OnAttackSoundStartIndexEvent(int /*unused*/) {}
};

}  // namespace kage
