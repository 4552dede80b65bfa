// Shared ownership of plain data: table rows, replicated objects, assets, lists given to scripts.
#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "base/errors.h"

namespace kage {

// A shared pointer whose -> throws NullReference when it is empty. Equality is identity.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    Shared(std::shared_ptr<T> pointer) : mPointer(std::move(pointer)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Shared(const Shared<U>& other)
        : mPointer(other.Pointer()) {}

    T* Get() const { return mPointer.get(); }
    T* operator->() const {
        if (!mPointer) ThrowNullReference(typeid(T));
        return mPointer.get();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return mPointer != nullptr; }

    // The same object as a U, or nothing if it is none.
    template <class U>
    Shared<U> As() const {
        return std::dynamic_pointer_cast<U>(mPointer);
    }

    const std::shared_ptr<T>& Pointer() const { return mPointer; }
    size_t Hash() const { return reinterpret_cast<size_t>(Get()); }

    template <class U>
    bool operator==(const Shared<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* object) const { return Get() == object; }

private:
    std::shared_ptr<T> mPointer;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace kage
