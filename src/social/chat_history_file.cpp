// The history file: one JSON array in ASCII, one object of 13 members an entry, oldest first.
#include <array>
#include <utility>

#include "base/damaged_files.h"
#include "base/json.h"
#include "social/chat_local_data_manager.h"

namespace kage {
namespace {

using Field = std::optional<std::string> ChatItemContent::*;

// The members in file order, "length" standing between "autoPlay" and "result".
constexpr std::array<std::pair<std::string_view, Field>, 9> kBefore{{
    {"sender", &ChatItemContent::sender},
    {"reciver", &ChatItemContent::reciver},
    {"type", &ChatItemContent::type},
    {"content", &ChatItemContent::content},
    {"time", &ChatItemContent::time},
    {"sex", &ChatItemContent::sex},
    {"job", &ChatItemContent::job},
    {"fileId", &ChatItemContent::fileId},
    {"autoPlay", &ChatItemContent::autoPlay},
}};
// ObjectToJson and EntryOf both walk these two tables, so a member added or renamed here changes
// writing and reading together. With "length" between them they make 9 + 1 + 3 = 13 members.
constexpr std::array<std::pair<std::string_view, Field>, 3> kAfter{{
    {"result", &ChatItemContent::result},
    {"filePath", &ChatItemContent::filePath},
    {"SceneName", &ChatItemContent::SceneName},
}};
constexpr std::string_view kLength = "length";

// Writing null for an unset string keeps it apart from an empty one, and TextOf turns null back
// into unset.
Json Text(const std::optional<std::string>& value) { return value ? Json(*value) : Json(nullptr); }

// A value of another kind also reads as unset: a "time" stored as the number 5 is dropped, and the
// entry is kept.
std::optional<std::string> TextOf(const Json& value) {
    if (value.IsText()) return value.AsText();
    return std::nullopt;
}

Shared<ChatItemContent> EntryOf(const Json& object) {
    auto entry = MakeShared<ChatItemContent>();
    for (const auto& [name, field] : kBefore) (*entry).*field = TextOf(object[name]);
    entry->length = object[kLength].AsInt();
    for (const auto& [name, field] : kAfter) (*entry).*field = TextOf(object[name]);
    return entry;
}

}  // namespace

std::string ChatLocalDataManager::ObjectToJson(const ChatHistory& list) {
    Json array = Json::Array();
    for (const Shared<ChatItemContent>& entry : list) {
        // An empty slot in the list is skipped, so the array can be shorter than the list.
        if (!entry) continue;
        Json object = Json::Object();
        for (const auto& [name, field] : kBefore) object.Set(name, Text((*entry).*field));
        object.Set(kLength, entry->length);
        for (const auto& [name, field] : kAfter) object.Set(name, Text((*entry).*field));
        array.Add(std::move(object));
    }
    return array.DumpAscii();
}

// All or nothing: one element that is no object makes the whole text count as no history, and
// ReadFileOf then takes the file as damaged.
Shared<ChatHistory> ChatLocalDataManager::JsonToObject(std::string_view text) {
    const std::optional<Json> document = Json::Parse(text);
    if (!document || !document->IsArray()) return nullptr;
    auto list = MakeShared<ChatHistory>();
    for (const Json& object : document->Items()) {
        if (!object.IsObject()) return nullptr;
        list->Add(EntryOf(object));
    }
    return list;
}

// Gives an empty list and not null when nothing can be kept, so ReadFileOf can use the result
// unchecked.
Shared<ChatHistory> ChatLocalDataManager::WholeEntriesOf(std::string_view text) {
    auto list = MakeShared<ChatHistory>();
    const std::optional<Json> whole = WholePartOfJson(text);
    if (!whole || !whole->IsArray()) return list;
    for (const Json& object : whole->Items()) {
        // Stops here instead of skipping: of two objects, a number and another object, the first
        // two are kept, while JsonToObject gives null for the same array.
        if (!object.IsObject()) break;
        list->Add(EntryOf(object));
    }
    return list;
}

}  // namespace kage
