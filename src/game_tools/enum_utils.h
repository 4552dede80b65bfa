// Between the values of an enumeration and the names of its members, which come from the class table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/any.h"
#include "base/reflection_types.h"

namespace kage {

enum class NameComparison { Ordinal, IgnoreCase };

class NO_SCRIPT EnumUtils {
public:
    // A value that no member has gives its number.
    template <class Enum>
    static std::string GetString(Enum enumVal) {
        return NameOf(Describe<Enum>(), static_cast<int64_t>(enumVal));
    }

    // Of several matches the lowest wins. A text that has matched once is remembered for the engine's life, and then
    // matches under any rule.
    template <class Enum>
    static bool TryGetEnum(std::string_view str, NameComparison comparisonType, Enum& result) {
        const std::optional<int64_t> value = Match(Describe<Enum>(), str, comparisonType);
        result = static_cast<Enum>(value.value_or(0));
        return value.has_value();
    }
    template <class Enum>
    static bool TryGetEnum(std::string_view str, Enum& outVal) {
        return TryGetEnum(str, NameComparison::Ordinal, outVal);
    }
    // Throws FormatError instead.
    template <class Enum>
    static Enum GetEnum(std::string_view str, NameComparison comparisonType = NameComparison::Ordinal) {
        return static_cast<Enum>(Require(Match(Describe<Enum>(), str, comparisonType), Describe<Enum>(), str));
    }

    // An exact name or a number. For any other text the first throws FormatError and the second gives 0.
    template <class Enum>
    static Enum Parse(std::string_view str) {
        return static_cast<Enum>(Require(Read(Describe<Enum>(), str), Describe<Enum>(), str));
    }
    template <class Enum>
    static Enum SafeParse(std::string_view str) {
        return static_cast<Enum>(Read(Describe<Enum>(), str).value_or(0));
    }

    // An Any holds an enumeration as its number, so any number of that width passes.
    template <class Enum>
    static bool TryCast(const Any& inVal, Enum& outVal) {
        outVal = inVal.Is<Enum>() ? inVal.As<Enum>() : Enum();
        return inVal.Is<Enum>();
    }

    template <class Enum>
    static int Length() {
        return static_cast<int>(Describe<Enum>().items.size());
    }

private:
    template <class Enum>
    static const reflect::Enumeration& Describe() {
        const reflect::Enumeration* enumeration = reflect::TypeOf<Enum>().GetEnumeration();
        if (!enumeration) ThrowNullReference(typeid(Enum));
        return *enumeration;
    }

    static std::string NameOf(const reflect::Enumeration& enumeration, int64_t value);
    static std::optional<int64_t> Match(const reflect::Enumeration& enumeration, std::string_view name,
                                        NameComparison rule);
    static std::optional<int64_t> Read(const reflect::Enumeration& enumeration, std::string_view text);
    static int64_t Require(std::optional<int64_t> value, const reflect::Enumeration& enumeration,
                           std::string_view text);
};

}  // namespace kage
