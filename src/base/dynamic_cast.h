// A dynamic_cast that remembers its answers. The runtime's cast walks the class tree of the object and compares type
// names along it, which in a deep tree of many bases costs far more than the work around it; but its answer depends
// only on the object's class, the base that the pointer names and the target type, so it is asked once per such triple.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace kage {

namespace detail {

// Where a cast puts its result: the distance from the start of the whole object, or kNoTarget when it has none.
inline constexpr std::ptrdiff_t kNoTarget = PTRDIFF_MIN;
using AskCast = std::ptrdiff_t (*)(const void* source);

// The answer for an object of class `whole` seen through the base that starts `from` bytes into it: remembered, or
// asked of `ask`, which casts `source` itself.
std::ptrdiff_t CastOffset(const std::type_info& whole, std::ptrdiff_t from, const std::type_info& target, AskCast ask,
                          const void* source);

inline const char* CastBytes(const void* address) { return static_cast<const char*>(address); }

}  // namespace detail

// As dynamic_cast<To*>(object), for polymorphic classes.
template <class To, class From>
To* DynamicCast(From* object) {
    static_assert(std::is_polymorphic_v<From>);
    if constexpr (std::is_base_of_v<To, From>) {
        return object;
    } else {
        if (!object) return nullptr;
        const void* whole = dynamic_cast<const void*>(object);
        const detail::AskCast ask = [](const void* source) {
            const auto* base = static_cast<const From*>(source);
            const void* target = dynamic_cast<const To*>(base);
            return target ? detail::CastBytes(target) - detail::CastBytes(dynamic_cast<const void*>(base))
                          : detail::kNoTarget;
        };
        const std::ptrdiff_t offset = detail::CastOffset(
            typeid(*object), detail::CastBytes(object) - detail::CastBytes(whole), typeid(To), ask, object);
        if (offset == detail::kNoTarget) return nullptr;
        return static_cast<To*>(const_cast<void*>(static_cast<const void*>(detail::CastBytes(whole) + offset)));
    }
}

}  // namespace kage
