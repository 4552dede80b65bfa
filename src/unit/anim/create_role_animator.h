// Animates the player model of the character screens, which is not a unit: named states, the appear effect of the
// body type, the effects and sounds that its clips ask for, the weapon points, the creation camera's depth of field,
// and the screen's callback when a clip says it has finished. The clips call the event members by name.
#pragma once

#include <string>

#include "base/delegate.h"
#include "base/list.h"
#include "engine/core/component.h"

namespace kage {

class Animator;
class CreateWeaponComponent;
class KotrelDepthOfField;
class SceneTransform;

class CreateRoleAnimator : public Component {
public:
    enum class State {
        CreateRole_Choose = 0,
        CreateRole_Create = 1,
    };

    // Restarts the state from its beginning, in this frame, when it is already the current one.
    void ForcePlayAction(std::string actionName);
    bool IsAnimName(std::string actionName);
    // The appear effect of mRoleName; nothing without one.
    void PlayAppearEffect();
    void EffectComplete(Ref<SceneObject> go);
    // Gives every effect spawned here back to the pool.
    void DestroyEffect();
    void PlayEffectById(int effectId, bool loop);
    void SetFinishCall(Action func);
    PROPERTY bool Onece() const { return mOnece; }
    void SetOnece(bool armed) { mOnece = armed; }

    // ---- Called by the clips

    // Clears the earlier effects first; the ids are comma-separated.
    void PlayEffect(std::string effectStr);
    void PlayLongEffect(std::string effectStr);
    // Once until the next PlayEffect, PlayLongEffect or disabling.
    void PlayLoopEffect(std::string effectStr);
    // Every second one plays the screen's idle state again.
    void IdleFrame();
    void OnAnimatorSound(int sound);
    // Only while armed; it disarms.
    void OnOneceSound(int sound);
    void FinishCall();
    void OnShowWeaponEvent(std::string param);
    void OnHideWeaponEvent();
    // "point,state".
    void OnWeaponAnimatorEvent(std::string param);
    void OnArrowJZEvent(std::string action);
    void OnJumpFinish();
    void OnFadeInDepthOfField(int frame);
    void OnFadeOutDepthOfField(int frame);
    void FindCamera();

    Ref<Animator> mAnimator;
    // "luoli", "shaonian", "yujie" or "zhengtai".
    std::string mRoleName;
    int mIdleFrame = 0;
    List<Ref<SceneObject>> mEffect;
    SAVED State mState = State::CreateRole_Choose;
    bool mOnece = false;
    Action mFunc;
    // Kept here for the scripts.
    Ref<SceneTransform> mEffectTrans;
    bool mIsLoop = true;
    Ref<CreateWeaponComponent> mWeaponCom;
    Ref<KotrelDepthOfField> mDepth;

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void PlaySound(int sound);
};

}  // namespace kage
