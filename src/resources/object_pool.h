// A pool of anything, whose owner says how to make, hand out and destroy it.
#pragma once

#include <concepts>

#include "base/delegate.h"
#include "base/list.h"
#include "engine/core/pooled_use.h"

namespace kage {

// T is a handle, such as a Ref or a Shared. A PooledUse behind it begins a use when handed out and ends it when freed.
template <class T>
class ObjectPool {
public:
    // The one that has been free longest, or else a new one.
    T GetCacheInstance() {
        const T object = cacheInst.IsEmpty() ? CreateNewInstance() : cacheInst.RemoveAt(0);
        if (PooledUse* use = UseOf(object)) use->BeginUse();
        OnUseObjectStatus(object, true);
        return object;
    }
    T CreateNewInstance() { return OnCreateNewObject(); }
    void FreeCacheInstance(T object) {
        if (PooledUse* use = UseOf(object)) use->EndUse();
        OnUseObjectStatus(object, false);
        cacheInst.AddUnique(std::move(object));
    }
    // Destroys the free ones.
    void Release() {
        for (const T& object : std::exchange(cacheInst, {})) OnDestroyObject(object);
    }

    Delegate<T()> OnCreateNewObject;
    Delegate<void(T object, bool inUse)> OnUseObjectStatus;
    Delegate<void(T object)> OnDestroyObject;
    List<T> cacheInst;

private:
    static PooledUse* UseOf(const T& object) {
        if constexpr (requires {
                          { object.Get() } -> std::convertible_to<PooledUse*>;
                      }) {
            return object.Get();
        } else {
            return nullptr;
        }
    }
};

}  // namespace kage
