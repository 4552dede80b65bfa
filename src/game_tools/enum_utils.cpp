/*
 * Searches an enumeration's member table by value or by text. Match looks in a shared map of
 * earlier hits before it scans the table, while Read bypasses that map and also accepts numbers.
 * Both return an empty optional on failure, which Require turns into an exception.
 */
#include "game_tools/enum_utils.h"

#include <fmt/format.h>

#include "base/map.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/core/engine.h"

namespace kage {

using reflect::Enumeration;

namespace {

// The texts that have matched, by enumeration, for an engine's life; made at first use, whoever asks first.
Map<const Enumeration*, Map<std::string, int64_t>>& Matched() {
    static Map<const Enumeration*, Map<std::string, int64_t>> matched;
    return matched;
}
const FrameSystem gForget(FramePhase::Shutdown, [] { Matched().Clear(); });

}  // namespace

std::string EnumUtils::NameOf(const Enumeration& enumeration, int64_t value) {
    const auto item = std::ranges::find(enumeration.items, value, &Enumeration::Item::value);
    // Where members share a value, the first in the table gives the name.
    return item == enumeration.items.end() ? std::to_string(value) : item->name;
}

std::optional<int64_t> EnumUtils::Match(const Enumeration& enumeration, std::string_view name, NameComparison rule) {
    if (const int64_t* value = Matched()[&enumeration].Find(name)) return *value;

    std::optional<int64_t> lowest;
    for (const auto& [itemName, value] : enumeration.items) {
        if (rule == NameComparison::IgnoreCase ? !EqualsIgnoreCase(itemName, name) : itemName != name) continue;
        // Compared as unsigned, so negative values rank last: of -1 and 3, 3 wins.
        if (!lowest || static_cast<uint64_t>(value) < static_cast<uint64_t>(*lowest)) lowest = value;
    }
    // Misses are not stored, so an unknown text scans the whole table each time.
    if (lowest) Matched()[&enumeration].Set(name, *lowest);
    return lowest;
}

std::optional<int64_t> EnumUtils::Read(const Enumeration& enumeration, std::string_view text) {
    const Enumeration::Item* item = enumeration.Find(Trim(text));
    // The name is tried first; a number need not belong to any member.
    return item ? item->value : TryParseInt64(text);
}

int64_t EnumUtils::Require(std::optional<int64_t> value, const Enumeration& enumeration, std::string_view text) {
    if (value) return *value;
    throw FormatError(
        fmt::format("EnumUtils.GetEnum() - \"{}\" has no matching value in enum {}", text, enumeration.name));
}

}  // namespace kage
