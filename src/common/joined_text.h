// The text form of values of any type, as log lines and built texts show them.
#pragma once

#include <concepts>
#include <exception>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "base/any.h"

namespace kage {

// Nothing is empty, an exception is its message, and the rest is as Any::ToString or its own ToString has it.
template <class T>
std::string TextOf(const T& value) {
    if constexpr (std::derived_from<T, std::exception>) {
        return value.what();
    } else if constexpr (std::same_as<T, char>) {
        return {value};
    } else if constexpr (std::constructible_from<Any, const T&>) {
        return Any(value).ToString();
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else {
        return fmt::to_string(value);
    }
}

template <class... Parts>
std::string JoinedText(const Parts&... parts) {
    std::string text;
    (text.append(TextOf(parts)), ...);
    return text;
}

inline std::string JoinedText(const List<Any>& parts) {
    std::string text;
    for (const Any& part : parts) text += part.ToString();
    return text;
}

}  // namespace kage
