// A handle to something that implements a callback interface.
#pragma once

#include <concepts>
#include <memory>

#include "base/ref.h"
#include "base/shared.h"

namespace kage {

// Lets one list hold all three kinds of listener: a component or other Tracked object, which is only watched and tests
// false once it is gone; a Shared object, which is kept alive; and a Lua table, which the bridge wraps as the latter.
// Copy one out of its list before calling through it, since the callback may remove it.
template <class Interface>
class Listener {
public:
    Listener() = default;
    Listener(std::nullptr_t) {}
    template <std::derived_from<Tracked> T>
    requires std::derived_from<T, Interface> Listener(T* object) : mTarget(object), mWatched(Ref<T>(object).Id()) {}
    template <std::derived_from<Interface> T>
    Listener(Ref<T> object) : Listener(object.Get()) {}
    template <std::derived_from<Interface> T>
    Listener(const Shared<T>& object) : mTarget(object.Get()), mOwner(object.Pointer()) {
        if constexpr (std::derived_from<T, Tracked>) mWatched = Ref<T>(object.Get()).Id();
    }
    // From its parts, for the class table.
    Listener(Interface* target, TrackedId watched, const std::shared_ptr<void>& owner)
        : mTarget(target), mWatched(watched), mOwner(owner, owner ? target : nullptr) {}

    Interface* Get() const { return mWatched && !mWatched.Resolve() ? nullptr : mTarget; }
    Interface* operator->() const {
        Interface* target = Get();
        if (!target) ThrowNullReference(typeid(Interface));
        return target;
    }
    explicit operator bool() const { return Get() != nullptr; }

    TrackedId Watched() const { return mWatched; }
    const std::shared_ptr<Interface>& Owner() const { return mOwner; }

    bool operator==(const Listener& other) const { return mTarget == other.mTarget && mWatched == other.mWatched; }

private:
    Interface* mTarget = nullptr;
    TrackedId mWatched;
    std::shared_ptr<Interface> mOwner;
};

}  // namespace kage
