/*
 * Turns enumeration values into names and names or numbers into values, working from the reflected
 * list of items. Match and Read answer with nothing when they fail, and Require turns that into an
 * exception.
 */
#include "app/tools/enum_utils.h"

#include <fmt/format.h>

#include "base/numbers.h"
#include "base/text.h"

namespace kage {

using reflect::Enumeration;

std::string EnumUtils::NameOf(const Enumeration& enumeration, int64_t value) {
    const auto item = std::ranges::find(enumeration.items, value, &Enumeration::Item::value);
    return item == enumeration.items.end() ? std::to_string(value) : item->name;
}

std::optional<int64_t> EnumUtils::Match(const Enumeration& enumeration, std::string_view name, NameComparison rule) {
    static Map<const Enumeration*, Map<std::string, int64_t>> matched;
    if (const int64_t* value = matched[&enumeration].Find(name)) return *value;

    std::optional<int64_t> lowest;
    for (const auto& [itemName, value] : enumeration.items) {
        if (rule == NameComparison::IgnoreCase ? !EqualsIgnoreCase(itemName, name) : itemName != name) continue;
        // Compared as unsigned, so negative values rank last: of 5 and -1 under one name, 5 is
        // kept.
        if (!lowest || static_cast<uint64_t>(value) < static_cast<uint64_t>(*lowest)) lowest = value;
    }
    // Only a hit is remembered; a name that matched nothing is searched for again at the next
    // call.
    if (lowest) matched[&enumeration].Set(name, *lowest);
    return lowest;
}

std::optional<int64_t> EnumUtils::Read(const Enumeration& enumeration, std::string_view text) {
    // Names come before numbers, and a number need not belong to any item.
    const Enumeration::Item* item = enumeration.Find(Trim(text));
    return item ? item->value : TryParseInt64(text);
}

int64_t EnumUtils::Require(std::optional<int64_t> value, const Enumeration& enumeration, std::string_view text) {
    if (value) return *value;
    throw FormatError(
        fmt::format("EnumUtils.GetEnum() - \"{}\" has no matching value in enum {}", text, enumeration.name));
}

}  // namespace kage
