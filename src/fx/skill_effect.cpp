/*
 * Runs the life of an effect instance frame by frame. OnFrame asks PoolWarning first, then
 * PoolEffect, and stops as soon as the instance has been given back. Setters depend on order: the
 * skill flag is read when the empty flag is written, and the warning flag when the sender is
 * written. OnDisabled takes back what a use has changed outside or on its particles, and mCounted,
 * mListening and mScaled keep repeated clean-ups from acting twice.
 */
#include "fx/skill_effect.h"

#include "common/client_event_manager.h"
#include "engine/core/installed.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "fx/particle_scaler.h"
#include "resources/pool_manager.h"
#include "unit/anim/effect_fashion.h"
#include "unit/move/move_component.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

const InstalledForGood<ISkillEffect> gInstalled;

}  // namespace

void ISkillEffect::SetIsEmptyEffect(bool isEmptyEffect) {
    mIsEmptyEffect = isEmptyEffect;
    // Writing true later does not take a counted instance out again; that waits until it is
    // disabled or destroyed.
    if (isEmptyEffect || !mIsSkill || mCounted) return;
    mCounted = true;
    ++CurrentEffectIndex;
}

void ISkillEffect::Uncount() {
    if (!mCounted) return;
    mCounted = false;
    // The count can be reset to 0 while counted instances still live, so a late leaver must not
    // push it below zero.
    CurrentEffectIndex = std::max(CurrentEffectIndex - 1, 0);
}

void ISkillEffect::SetSender(Ref<IUnitObject> sender) {
    mSender = sender;
    // A warning given no sender ends on its next frame, through PoolWarning.
    if (!sender) return;
    if (sender.As<RoleObject>() || sender.As<PlayerObject>()) {
        if (sender->MoveComponent && sender->MoveComponent->mIsFly) {
            if (const auto events = ClientEventManager::Instance()) {
                events->DispatchEvent(ClientEventDefine::OnChangeEffectColor, Any(sender));
            }
        }
        if (const Ref<EffectFashion> fashion = Object()->GetComponent<EffectFashion>()) fashion->UpdateFashion(this);
    } else if (sender.As<NpcObject>() && mWarning) {
        ListenForCancel(true);
    }
}

void ISkillEffect::ListenForCancel(bool listen) {
    if (listen == mListening) return;
    const Ref<ClientEventManager> events = ClientEventManager::Instance();
    if (!events) return;
    // Changed only when the bus was there, so the flag tells what was really done and a later call
    // can try again.
    mListening = listen;
    const ObjectDelegate listener(this, &ISkillEffect::OnSkillCancel);
    if (listen) {
        events->AddEventListener(ClientEventDefine::Skill_Cancel, listener);
    } else {
        events->RemoveEventListener(ClientEventDefine::Skill_Cancel, listener);
    }
}

// Only forgets the sender: the bus would skip the next listener if this one left it now, so PoolWarning gives the
// instance back on the next frame.
void ISkillEffect::OnSkillCancel(const Any& obj) {
    if (!mSender) return;
    const std::optional<ObjID> ident = obj.TryAs<ObjID>();
    // The event reaches each listening warning, so cancels of other casters are sorted out by
    // their Ident.
    if (!ident || mSender->Ident != *ident) return;
    mSender = nullptr;
    ResumeScale();
}

// mCounted and mListening are left alone here, because the end of the earlier use clears them in
// OnDisabled.
void ISkillEffect::ResetTime() {
    mIndex = 0;
    mBandTransform = nullptr;
    mSender = nullptr;
    mBandP = false;
    mBandR = false;
    mIsSkill = false;
    // An earlier use as a warning, or by an owner that gave it back itself, must not carry over.
    mWarning = false;
    mAutoPool = true;
}

void ISkillEffect::SetScale(float scale) {
    mScaled = true;
    Transform()->SetLocalScale({scale, scale, scale});
    psArr = Object()->GetComponentsInChildren<ParticleSystem>();
    for (const Ref<ParticleSystem>& particles : psArr) {
        Ref<ParticleScaler> scaler = particles->GetComponent<ParticleScaler>();
        // A scaler added here captures the start values at its creation, before the line below
        // scales them.
        if (!scaler) scaler = particles->Object()->AddComponent<ParticleScaler>();
        scaler->Scale(scale);
    }
}

void ISkillEffect::ResumeScale() {
    if (!mScaled) return;
    mScaled = false;
    for (const Ref<ParticleSystem>& particles : psArr) {
        // A particle system may have been destroyed since SetScale listed it.
        if (!particles) continue;
        if (const Ref<ParticleScaler> scaler = particles->GetComponent<ParticleScaler>()) scaler->Resume();
    }
}

void ISkillEffect::OnFrame() {
    if (PoolWarning()) return;
    PoolEffect();
}

bool ISkillEffect::PoolWarning() {
    if (!mWarning) return false;
    if (mSender) {
        // While the caster lives the warning goes on to PoolEffect, so its lifetime still limits
        // it.
        if (!mSender->IsDead()) return false;
        mSender = nullptr;
    }
    GiveBack();
    return true;
}

bool ISkillEffect::PoolEffect() {
    mIndex += Time::Delta();
    if (mIndex >= mDestroyTime) {
        mBandTransform = nullptr;
        ResumeScale();
        // With AutoPool off this branch runs again each frame until the owner acts; ResumeScale
        // then finds mScaled false and does nothing.
        if (!mAutoPool) return false;
        if (!PoolManager::Instance()) {
            // Leaves the count now; the Uncount in OnDisabled or OnDestroyed then finds mCounted
            // false and subtracts nothing more.
            Uncount();
            SceneObject::Destroy(Object());
            return true;
        }
        GiveBack();
        return true;
    }
    if (!mBandTransform) return false;
    // Checked through the whole hierarchy, so hiding a parent of the followed object ends the
    // effect as well.
    if (mBandTransform->Object()->ActiveInHierarchy()) {
        if (mBandP) Transform()->SetPosition(mBandTransform->Position());
        if (mBandR) Transform()->SetRotation(mBandTransform->Rotation());
        return false;
    }
    GiveBack();
    return true;
}

void ISkillEffect::GiveBack() {
    if (const Ref<PoolManager> pool = PoolManager::Instance()) {
        pool->AddPool(Object(), false);
    } else {
        EndUse();
        Object()->SetActive(false);
    }
}

// Whoever gives the instance back, by its own end, a hidden bound transform or an owner such as a buff, its particles
// go back unscaled: the next use of the path may be no buff's.
void ISkillEffect::OnDisabled() {
    ListenForCancel(false);
    Uncount();
    ResumeScale();
}

void ISkillEffect::OnDestroyed() {
    ListenForCancel(false);
    Uncount();
}

}  // namespace kage
