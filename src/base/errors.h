// The exceptions that the checked idioms throw in place of undefined behaviour, and the net that catches them.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "base/annotations.h"

namespace kage {

struct NO_SCRIPT Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct NO_SCRIPT NullReference : Error {
    using Error::Error;
};
// An index outside a list, or a key that a map lacks.
struct NO_SCRIPT OutOfRange : Error {
    using Error::Error;
};
struct NO_SCRIPT InvalidCast : Error {
    using Error::Error;
};

// The type as it is written in source, without our namespace.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowNullReference(const std::type_info& type);
[[noreturn]] void ThrowBadIndex(int64_t index, int64_t count);

// Logs the exception being handled as "<type>.<callback>: <what>". Call it only inside a catch block.
void LogCurrentException(const std::type_info& type, std::string_view callback);

// Runs a callback of `type`; if it throws, logs that and returns false.
template <class Function>
bool Guarded(const std::type_info& type, std::string_view callback, Function&& function) {
    try {
        function();
        return true;
    } catch (const std::exception&) {
        LogCurrentException(type, callback);
        return false;
    }
}

}  // namespace kage
