/*
 * Holds shared animations without duplicates and visits them from the last to the first, so that
 * an animation which unregisters itself during its own call leaves the ones still to come in
 * place.
 */
#include "ui/hud/hud_anim_manager.h"

#include "ui/hud/hud_anim_base.h"

namespace kage {

HUDAnimManager& HUDAnimManager::Instance() {
    static HUDAnimManager instance;
    return instance;
}

Shared<HUDAnimBase> HUDAnimManager::AddAnimate(Shared<HUDAnimBase> hAnima) {
    if (hAnima) mAnimations.AddUnique(hAnima);
    return hAnima;
}

void HUDAnimManager::RemoveAnimate(Shared<HUDAnimBase> hAnima) { mAnimations.Remove(hAnima); }

void HUDAnimManager::Update() {
    for (int i = mAnimations.Count() - 1; i >= 0; --i) {
        // A call may remove several entries, so the index is checked again.
        if (!mAnimations.HasIndex(i)) continue;
        const Shared<HUDAnimBase> anim = mAnimations[i];
        anim->OnUpdate();
    }
}

void HUDAnimManager::Clear() {
    for (int i = mAnimations.Count() - 1; i >= 0; --i) {
        if (!mAnimations.HasIndex(i)) continue;
        const Shared<HUDAnimBase> anim = mAnimations[i];
        anim->UnInit();
    }
    mAnimations.Clear();
}

}  // namespace kage
