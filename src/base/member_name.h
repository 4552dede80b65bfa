// The name of an enumerator, from the class table.
#pragma once

#include <string>

#include "base/errors.h"
#include "base/reflection.h"

namespace kage {

// The number if no member has it, or if the program, like a fuzzer, carries no class table.
template <class Enum>
std::string MemberName(Enum value) {
    const auto number = static_cast<int64_t>(value);
    if (const reflect::Enumeration* enumeration = reflect::FindEnumeration(TypeName(typeid(Enum)))) {
        for (const reflect::Enumeration::Item& item : enumeration->items) {
            if (item.value == number) return item.name;
        }
    }
    return std::to_string(number);
}

}  // namespace kage
