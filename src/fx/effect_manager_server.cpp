// The server's line effects: created, listed, ticked and ended once each.
#include <typeinfo>

#include "base/errors.h"
#include "fx/effect_manager.h"
#include "fx/i_effect.h"

namespace kage {
namespace {

constexpr std::string_view kDestroyLineEffect = "DESTORY_LINE_EFFECT";

}  // namespace

void EffectManager::PlayServerEffect(std::string effectType, int64_t effectId, ObjID sender, ObjID reviever,
                                     int64_t effectId2) {
    const Shared<IEffect> effect = IEffect::CreateEffect(effectType, effectId, effectId2);
    if (!effect) return;
    effect->SenderIdent = sender;
    effect->ReceiverIdent = reviever;
    effect->OnInit();
    AddSpecailEffect(effect);
}

void EffectManager::RemoveServerEffect(std::string effectType, int64_t effectId, ObjID sender, ObjID reviever) {
    if (effectType == kDestroyLineEffect) RemoveSpecailEffect(effectId, sender, reviever);
}

// One that ended already, such as a chain flash that found no units in its OnInit, is not listed.
void EffectManager::AddSpecailEffect(Shared<IEffect> effect) {
    if (effect && !effect->IsEnded()) mEffects.Add(std::move(effect));
}

void EffectManager::RemoveSpecailEffect(int64_t effectId, ObjID sender, ObjID reciever) {
    for (int i = mEffects.Count() - 1; i >= 0; --i) {
        const Shared<IEffect> effect = mEffects[i];
        if (effect->EffectID != effectId) continue;
        const bool forward = effect->SenderIdent == sender && effect->ReceiverIdent == reciever;
        const bool backward = effect->SenderIdent == reciever && effect->ReceiverIdent == sender;
        if (!forward && !backward) continue;
        mEffects.RemoveAt(i);
        effect->OnDestroy();
        return;
    }
}

void EffectManager::RemoveSpecailEffect(Shared<IEffect> effect) {
    if (!effect) return;
    mEffects.Remove(effect);
    effect->OnDestroy();
}

// An effect that removes itself shifts the later ones down; the one that takes its place waits for the next frame.
// One that throws is logged and ended, and the pass goes on with the one after it: left in the list it would throw
// every frame, and the rest of the frame would be lost with it.
void EffectManager::UpdateEffect() {
    for (int i = 0; i < mEffects.Count(); ++i) {
        const Shared<IEffect> effect = mEffects[i];
        if (Guarded(typeid(*effect), "OnUpdate", [&] { effect->OnUpdate(); })) continue;
        const bool inPlace = i < mEffects.Count() && mEffects[i] == effect;
        Guarded(typeid(*effect), "OnDestroy", [&] { RemoveSpecailEffect(effect); });
        if (inPlace && !(i < mEffects.Count() && mEffects[i] == effect)) --i;
    }
}

}  // namespace kage
