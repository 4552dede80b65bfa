/*
 * Turns type information into readable names and builds from them the messages of the exceptions
 * thrown and logged here.
 */
#include "base/errors.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "base/log.h"

namespace kage {

std::string TypeName(const std::type_info& type) {
    // The demangler's buffer comes from malloc, hence std::free; if it returns null, the raw name
    // serves instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (const std::string_view noise : {"kage::", "(anonymous namespace)::"}) {
        for (size_t at; (at = name.find(noise)) != name.npos;) name.erase(at, noise.size());
    }
    return name;
}

void ThrowNullReference(const std::type_info& type) {
    throw NullReference(fmt::format("use of a missing or destroyed {}", TypeName(type)));
}

void ThrowBadIndex(int64_t index, int64_t count) {
    throw OutOfRange(fmt::format("index {} is outside a list of {}", index, count));
}

void LogCurrentException(const std::type_info& type, std::string_view callback) {
    try {
        // Rethrows the exception in flight to get at its message; with none in flight, this would
        // terminate the process.
        throw;
    } catch (const std::exception& error) {
        Log::Error("{}.{}: {}", TypeName(type), callback, error.what());
    }
}

}  // namespace kage
