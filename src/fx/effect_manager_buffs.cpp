#include <typeinfo>

#include "combat/buff.h"
#include "fx/effect_manager.h"

namespace kage {

bool EffectManager::HasIBuff(std::string_view type) {
    const List<Shared<IBuff>>* free = mBuffPool.Find(type);
    return free && !free->IsEmpty();
}

Shared<IBuff> EffectManager::GetIBuff(std::string_view type) {
    List<Shared<IBuff>>* free = mBuffPool.Find(type);
    if (!free || free->IsEmpty()) return nullptr;
    const Shared<IBuff> buff = (*free)[0];
    free->RemoveAt(0);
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
    List<Shared<IBuff>>& free = mBuffPool[typeid(*buff).name()];
    if (!free.Contains(buff)) free.Add(buff);
}

int EffectManager::PooledBuffCount() const {
    int count = 0;
    for (const auto& [type, free] : mBuffPool) count += free.Count();
    return count;
}

}  // namespace kage
