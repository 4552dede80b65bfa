// A pool of anything, whose owner says how to make, hand out and destroy it.
#pragma once

#include "base/delegate.h"
#include "base/list.h"

namespace kage {

// T is a handle, such as a Ref or a Shared.
template <class T>
class ObjectPool {
public:
    // The one that has been free longest, or else a new one.
    T GetCacheInstance() {
        const T object = cacheInst.IsEmpty() ? CreateNewInstance() : cacheInst.RemoveAt(0);
        OnUseObjectStatus(object, true);
        return object;
    }
    T CreateNewInstance() { return OnCreateNewObject(); }
    void FreeCacheInstance(T object) {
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
};

}  // namespace kage
