// Checked references. A Ref names an object without owning it, and knows when the object is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

#include "base/annotations.h"
#include "base/dynamic_cast.h"
#include "base/errors.h"

namespace kage {

class Tracked;

// A slot of the table of live objects and the generation of its tenant. The zero id names nothing.
struct NO_SCRIPT TrackedId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    // The object, or null once it is gone.
    Tracked* Resolve() const;
    explicit operator bool() const { return slot != 0; }
    uint64_t Bits() const { return uint64_t{generation} << 32 | slot; }
    bool operator==(const TrackedId&) const = default;
};

// The base of whatever a Ref, a Delegate or a script may outlive: scene objects, components, and plain classes that
// hand out `this`. Main thread only. A copy is another object, with an id of its own.
class Tracked {
public:
    virtual ~Tracked() { Retire(); }

    NO_SCRIPT TrackedId TrackingId() const { return mTrackingId; }

protected:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }

    // Makes every reference test false, ahead of the destructor.
    void Retire();
    // Makes the references to `other` name this object, and retires `other`.
    void TakeIdentityOf(Tracked& other);

private:
    TrackedId mTrackingId;
};

namespace detail {
struct TrackedSlot {
    Tracked* object;
    uint32_t generation;
    uint32_t nextFree;
};
extern TrackedSlot* gTrackedSlots;
}  // namespace detail

inline Tracked* TrackedId::Resolve() const {
    const detail::TrackedSlot& entry = detail::gTrackedSlots[slot];
    return entry.generation == generation ? entry.object : nullptr;
}

// Tests false once its target is destroyed, and -> then throws NullReference. A dead Ref equals nullptr but keeps its
// identity among other Refs, so it can still be removed from a list or a map. T may be incomplete until it is used.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : mId(object ? object->Tracked::TrackingId() : TrackedId{}) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(Ref<U> other) : mId(other.Id()) {}

    T* Get() const { return static_cast<T*>(mId.Resolve()); }
    T* operator->() const {
        T* object = Get();
        if (!object) ThrowNullReference(typeid(T));
        return object;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return mId.Resolve() != nullptr; }

    // The same object as a U, or nothing if it is none.
    template <class U>
    Ref<U> As() const {
        return DynamicCast<U>(mId.Resolve());
    }

    TrackedId Id() const { return mId; }
    size_t Hash() const { return mId.Bits(); }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return mId == other.Id();
    }
    bool operator==(const Tracked* object) const { return mId.Resolve() == object; }

private:
    TrackedId mId;
};

}  // namespace kage
