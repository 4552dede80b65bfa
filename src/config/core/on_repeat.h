// What a table's container does with a row whose key it already holds.
#pragma once

#include "base/annotations.h"

namespace kage {

struct NO_SCRIPT OnRepeat {
    enum class Rule { Replace, KeepFirst, Reject, LogError, LogInfo };

    // The later row takes the earlier one's place.
    static const OnRepeat Replace;
    // The later row is dropped without a word.
    static const OnRepeat KeepFirst;
    // Keys must be unique: the later row is dropped, and the file and the key are logged.
    static const OnRepeat Reject;
    // The later row is dropped with the table's own message, where {} is the key ({0} and {1} in a nested map).
    static constexpr OnRepeat LogError(const char* message) { return {Rule::LogError, message}; }
    static constexpr OnRepeat LogInfo(const char* message) { return {Rule::LogInfo, message}; }

    Rule rule;
    const char* message = nullptr;
};

inline constexpr OnRepeat OnRepeat::Replace{Rule::Replace};
inline constexpr OnRepeat OnRepeat::KeepFirst{Rule::KeepFirst};
inline constexpr OnRepeat OnRepeat::Reject{Rule::Reject};

}  // namespace kage
