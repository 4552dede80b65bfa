/*
 * Keeps released buffs for reuse in lists by concrete class. PoolIBuff ends a use and GetIBuff
 * begins the next, with the pooled flag telling whether a use has already ended.
 */
#include <typeinfo>

#include "combat/buff.h"
#include "fx/effect_manager.h"
#include "fx/internal/free_lists.h"

namespace kage {

bool EffectManager::HasIBuff(std::string_view type) { return HasFree(mBuffPool, type); }

Shared<IBuff> EffectManager::GetIBuff(std::string_view type) {
    const Shared<IBuff> buff = TakeOldest(mBuffPool, type);
    if (!buff) return nullptr;
    // Cleared so that the next PoolIBuff runs OnDestroy again.
    buff->SetIsPooled(false);
    buff->BeginUse();
    return buff;
}

void EffectManager::PoolIBuff(Shared<IBuff> buff) {
    if (!buff) return;
    if (!buff->IsPooled()) {
        // Marked first, so that an OnDestroy that pools the buff again does not run twice.
        buff->SetIsPooled(true);
        buff->OnDestroy();
        buff->EndUse();
    }
    List<Shared<IBuff>>& free = mBuffPool[PoolKey(typeid(*buff))];
    // An OnDestroy that pooled the buff again has already listed it; a second entry could hand one
    // buff to two users.
    if (!free.Contains(buff)) free.Add(buff);
}

int EffectManager::PooledBuffCount() const {
    int count = 0;
    for (const auto& [type, free] : mBuffPool) count += free.Count();
    return count;
}

}  // namespace kage
