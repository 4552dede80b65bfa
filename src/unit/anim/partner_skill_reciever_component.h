// Takes the clip events of a partner-skill model, which sits two levels below the skill effect that carries it: it
// plays effects on the effect's sender, and, when that sender is the local player, the partner's camera cues.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace kage {

class IUnitObject;
class SceneTransform;

class PartnerSkillRecieverComponent : public Component {
public:
    // The unit that plays the partner skill, found from the carrying effect by the events that look it up.
    PROPERTY Ref<IUnitObject> UnitObject() const { return mUnitObject; }
    void SetUnitObject(Ref<IUnitObject> unit) { mUnitObject = unit; }

    void OnAnimatorEffect(int effectID);
    void OnAnimatorTransEffect(int effectID);
    void OnTransCameraAnimationStartEvent(std::string param);
    // "fade in,fade out,stay,end value", passed on as they are.
    void OnBlackCameraColor(std::string param);
    void PartnerPlayUIEffect(std::string partnerId);
    void OnStartCameraZoomOutEvent();
    void OnEndCameraZoomOutEvent();

    // Clip events that need no answer here.
    void OnIdleEvent() {}
    void OnIdleEventIndex() {}
    void OnAnimatorSound() {}
    void OnAnimatorModelInvisiableEndEvent() {}
    void OnCameraShakeEvent(int /*shake*/) {}
    void ClearActionToIdle() {}

    Ref<SceneTransform> mTransform;

protected:
    void OnCreated() override;

private:
    // The carrying effect's sender, kept in UnitObject.
    Ref<IUnitObject> FindSender();
    bool SenderIsLocalPlayer();

    Ref<IUnitObject> mUnitObject;
};

}  // namespace kage
