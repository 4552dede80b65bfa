// Takes the clip events of models outside the unit system: the 3D previews inside panels and the animated "dc" part
// of a trap NPC. It plays the effects and sounds that the clips name, calls the trap's start and end, and fades a
// partner's outer garment in. The effect lists are shared by every instance, so one preview's clean-up also takes
// the effects of another: the panels rely on a new preview starting clean. Each stretch between enablings is one use:
// a trap's model goes back to the pool and a preview is hidden with the effects of that use given back, so an effect
// that arrives after it goes straight back too.
#pragma once

#include <string>

#include "base/delegate.h"
#include "base/list.h"
#include "base/map.h"
#include "base/shared.h"
#include "engine/core/component.h"
#include "engine/core/pooled_use.h"

namespace kage {

class Animator;
class AnimatorController;
class Material;
class SkinnedMeshRenderer;

class AnimatorRecieverComponent : public Component, public PooledUse {
public:
    using Callback = Delegate<void()>;

    AnimatorRecieverComponent();

    // ---- Calls of the model viewers and the scripts

    // Plays the state from its start and applies the pose in the same frame.
    void PlayAction(std::string actionName);
    // Swaps in the controller of that name, from the cache or loaded synchronously, and shows "ShowIdle"; only from
    // "Idle".
    void ForcePlayAction(std::string animatorName);
    bool IsAnimName(std::string actionName);
    void DestroyEffect();
    void DestroyLongEffect();

    // ---- Clip events

    void OnIdleEvent() {}
    void OnIdleEventIndex() {}
    void OnNormalIdleEvent() {}
    // "low,high,sound" entries joined by ";"; plays even in cutscene mode.
    void OnIVewAnimatorRandomSound(std::string param);
    void OnAnimatorRandomSound(std::string /*param*/) {}
    void OnTrapStartEvent();
    void OnTrapEndEvent();
    // Not while the character panel shows without its partner view.
    void OnPartnerBornSound(int sound);
    void OnAnimatorSound(int sound);
    void OnAnimatorSound3D(int sound);
    NO_SCRIPT void CutsceneFinished(Ref<Component> /*sender*/) {}
    // Short effects on the "ModelView" layer, kept in mEffectList.
    void PlayEffectById(int id);
    void PlayEffect(std::string ids);
    // The same on the "Effect" layer.
    void PlayEffectById2(int id);
    void PlayEffect2(std::string ids);
    // In the device's own quality, outside the effect budget.
    void PlayDeviceEffectById(int id);
    void PlayDeviceEffect(std::string ids);
    // Looping effects kept in mLongEffectList; PlayLongEffect leaves living ones alone, PlayDeviceLongEffect
    // replaces them.
    void PlayLongEffectById(int id);
    void PlayLongEffect(std::string ids);
    void PlayDeviceLongEffectById(int id);
    void PlayDeviceLongEffect(std::string ids);
    // Fades the partner's outer garment from invisible to a quarter over 25 frames.
    void OnPartnerWYEffect();
    void OnArrowJZEvent(std::string /*actionName*/) {}
    void OnHideWeaponEvent() {}
    void OnAnimatorModelInvisiableEndEvent() {}

    // ---- State

    Callback mStartCallBack;
    Callback mEndCallBack;
    Ref<Animator> mAnimator;
    static inline List<Ref<SceneObject>> mEffectList;
    static inline List<Ref<SceneObject>> mLongEffectList;
    Map<std::string, Shared<AnimatorController>> mCachedController;
    // Kept for the scripts.
    Ref<SceneObject> mLongEffect;
    int mBindPoint = 0;
    // Cutscene mode: the effects, sounds, actions and the fade do nothing.
    bool mIsCG = false;
    Map<std::string, int> randomSoundDic;
    Ref<SkinnedMeshRenderer> mSmr;
    Shared<Material> mWeiyi_mat;
    bool mWeiyi_Playing = false;
    // Alpha added per frame.
    float mWeiyi_Speed = 0.01f;
    float mWeiyi_Alpha = 0;

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    enum class EffectKind { Budgeted, Device };
    void PlayInto(int id, EffectKind kind, bool loop, List<Ref<SceneObject>>& list, int layer);
    using Play = void (AnimatorRecieverComponent::*)(int);
    using Clean = void (AnimatorRecieverComponent::*)();
    // A list that does not parse plays nothing and cleans nothing up.
    void PlayEach(std::string_view event, std::string_view ids, Play play, Clean clean);
    void PlaySound(int sound) const;
};

}  // namespace kage
