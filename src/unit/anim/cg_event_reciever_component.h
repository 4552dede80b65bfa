// Takes the clip events of a model in a story cutscene. Of its own it only shows and hides the objects of ShowList
// that the clips name; every listed object is visible again once the cutscene disables it.
#pragma once

#include <string>

#include "base/list.h"
#include "engine/core/component.h"

namespace kage {

class CGEventRecieverComponent : public Component {
public:
    // Every object of ShowList whose name contains `name`.
    void OnShowGoEvent(std::string name);
    void OnHideGoEvent(std::string name);

    // Clip events that cutscene models carry and that need no answer here.
    void OnIdleEvent() {}
    void OnIdleEventIndex() {}
    void OnNormalIdleEvent() {}
    void OnIVewAnimatorRandomSound() {}
    void OnAnimatorSound() {}
    void PlayEffect(std::string /*ids*/) {}
    void OnArrowJZEvent(std::string /*actionName*/) {}
    void OnHideWeaponEvent() {}
    void OnAnimatorModelInvisiableEndEvent() {}
    void OnRunEventIndex() {}
    void OnRunAudioEventIndex() {}
    void OnAnimatorEffect(int /*effectId*/) {}
    void OnSkillMovementCallback(int /*step*/) {}
    void OnSkillMovementCompleteCallback() {}
    void OnCameraShakeEvent(int /*shake*/) {}
    void OnCameraAnimationStartEvent(std::string /*param*/) {}
    void OnBlackCameraColor(std::string /*param*/) {}
    void ClearActionToIdle() {}
    void OnSocialActionEnd() {}
    void Send2ServerAction(std::string /*actionName*/) {}
    void PlayEndGather() {}
    void OnFightIdle2Idle() {}

    // Filled in the asset.
    SAVED List<Ref<SceneObject>> ShowList;

protected:
    void OnDisabled() override;

private:
    void SetActive(std::string_view name, bool active);
};

}  // namespace kage
