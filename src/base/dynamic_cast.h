// A dynamic_cast that remembers its answers. The runtime's cast walks the class tree of the object and compares type
// names along it, which in a deep tree of many bases costs far more than the work around it. Its answer, as a distance
// from the pointer cast, depends only on the vtable that the pointed-to base starts with, the type that the pointer
// names and the target type, so it is asked once per such triple. The vtable fixes the class of the whole object and
// where the base lies in it, and while the object is built or torn down, the class whose constructor or destructor runs
// and where the virtual bases of that class lie. The pointer's type tells apart the bases that start at one address and
// share the vtable, from which the runtime can answer differently: one of them may be a non-public base.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <typeinfo>

namespace kage {

namespace detail {

// Where a cast puts its result: its distance in bytes from the pointer cast, or kNoTarget when it has none.
inline constexpr std::ptrdiff_t kNoTarget = PTRDIFF_MIN;
using AskCast = std::ptrdiff_t (*)(const void* source);

// The answer for a pointer of type `from` to a base whose first word is `vtable`: remembered, or asked of `ask`,
// which casts `source` itself.
std::ptrdiff_t CastDistance(const void* vtable, const std::type_info& from, const std::type_info& target, AskCast ask,
                            const void* source);

inline const char* CastBytes(const void* address) { return static_cast<const char*>(address); }

}  // namespace detail

// As dynamic_cast<To*>(object), for polymorphic classes.
template <class To, class From>
To* DynamicCast(From* object) {
    static_assert(std::is_polymorphic_v<From>);
    static_assert(std::is_const_v<To> || !std::is_const_v<From>, "a cast does not take const away");
    if constexpr (std::is_base_of_v<To, From>) {
        return object;
    } else {
#if defined(__GXX_ABI_VERSION)
        if (!object) return nullptr;
        // In this ABI every polymorphic object starts with its vtable's address.
        const void* vtable = nullptr;
        std::memcpy(&vtable, static_cast<const void*>(object), sizeof vtable);
        const detail::AskCast ask = [](const void* source) {
            const void* target = dynamic_cast<const To*>(static_cast<const From*>(source));
            return target ? detail::CastBytes(target) - detail::CastBytes(source) : detail::kNoTarget;
        };
        const void* source = object;
        const std::ptrdiff_t distance = detail::CastDistance(vtable, typeid(From), typeid(To), ask, source);
        if (distance == detail::kNoTarget) return nullptr;
        return static_cast<To*>(const_cast<void*>(static_cast<const void*>(detail::CastBytes(source) + distance)));
#else
        return dynamic_cast<To*>(object);
#endif
    }
}

}  // namespace kage
