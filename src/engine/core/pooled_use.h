// A pooled object's use. Effects, skill steps, buffs and models are taken from pools and given back, never destroyed,
// so a Ref to one stays true after the use it was made for has ended, and a load, timer, tween or delayed call armed
// then would land on whoever takes the object next. Such an object derives from PooledUse; whatever is armed during a
// use holds a UseRef, which falls dead the moment that use ends.
#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>

#include "base/annotations.h"
#include "base/errors.h"
#include "base/ref.h"

namespace kage {

class SceneObject;

// The pool calls BeginUse when it hands the object out and EndUse when it takes it back. Both advance the count, so
// an armed callback is dead from the return on, not only from the next take. An object made and used without a pool
// is simply in its first use. Main thread only, like Ref.
class PooledUse {
public:
    // Grows at every take and every return, and never goes back; it wraps only after four billion uses.
    NO_SCRIPT uint32_t UseCount() const { return mUseCount; }

    NO_SCRIPT void BeginUse() { ++mUseCount; }
    NO_SCRIPT void EndUse() { ++mUseCount; }

protected:
    PooledUse() = default;
    PooledUse(const PooledUse&) {}
    PooledUse& operator=(const PooledUse&) { return *this; }
    ~PooledUse() = default;

private:
    uint32_t mUseCount = 0;
};

// A Ref that also names one use: it tests false, and Get() gives null, once the object is destroyed or its use has
// ended, and -> then throws NullReference as Ref's does. Capture it in a callback in place of `this`:
//
//     const UseRef<ISkillEffect> use(this);
//     timers->AddOnceTimer(key, 2, [use] { if (use) use->PoolEffect(); });
//
// Made from a null pointer it names nothing. A copy names the same use.
template <class T>
class UseRef {
public:
    UseRef() = default;
    UseRef(std::nullptr_t) {}
    UseRef(T* object) : mRef(object), mUse(object ? Count(object) : 0) {}
    UseRef(Ref<T> object) : UseRef(object.Get()) {}

    T* Get() const {
        T* object = mRef.Get();
        return object && Count(object) == mUse ? object : nullptr;
    }
    T* operator->() const {
        T* object = Get();
        if (!object) ThrowNullReference(typeid(T));
        return object;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    // The object whatever its use, as a Ref that lives as long as it does.
    Ref<T> Object() const { return mRef; }
    uint32_t Use() const { return mUse; }

    bool operator==(const UseRef&) const = default;

private:
    static uint32_t Count(const T* object) {
        static_assert(std::derived_from<T, Tracked> && std::derived_from<T, PooledUse>,
                      "a UseRef names a Tracked, pooled object");
        return static_cast<const PooledUse*>(object)->UseCount();
    }

    Ref<T> mRef;
    uint32_t mUse = 0;
};

// What a pool of scene objects calls on the PooledUse components of an object's root as it hands the object out and
// takes it back. A null or dead object is left alone.
void BeginPooledUse(const SceneObject* object);
void EndPooledUse(const SceneObject* object);

}  // namespace kage
