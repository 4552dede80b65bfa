/*
 * Reads table files by searching their text for elements and attributes rather than with an XML
 * parser, and keeps two ranges for each NPC row. ForEachRow hands on the elements that have a
 * numeric ID, and Attribute picks the values out of them.
 */
#include "devserver/tables.h"

#include <algorithm>
#include <fstream>

namespace devserver {

std::optional<std::string> Attribute(const std::string& element, const std::string& name) {
    // The leading space keeps "Range" from matching inside "SpringRange". An attribute must
    // therefore follow a space and use double quotes; an empty value counts as missing.
    const std::string key = " " + name + "=\"";
    const size_t at = element.find(key);
    if (at == std::string::npos) return std::nullopt;
    const size_t from = at + key.size();
    const size_t to = element.find('"', from);
    if (to == std::string::npos || to == from) return std::nullopt;
    return element.substr(from, to - from);
}

void ForEachRow(const std::string& text, const std::function<void(int64_t id, const std::string& element)>& row) {
    for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        if (text.compare(at, 4, "<!--") == 0) {
            // Rows inside a comment are skipped, and the search resumes behind it.
            at = text.find("-->", at);
            if (at == std::string::npos) break;
            continue;
        }
        // The element ends at the first '>', even one inside a value.
        const size_t end = text.find('>', at);
        if (end == std::string::npos) break;
        const std::string element = text.substr(at, end - at);
        if (const auto id = NumberOf<int64_t>(Attribute(element, "ID"))) row(*id, element);
    }
}

std::optional<std::string> ReadTable(const std::filesystem::path& file) {
    // A folder opens as a stream that reads as empty, which would pass for a table without rows.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

NpcTable NpcTable::FromXml(const std::string& text) {
    NpcTable table;
    ForEachRow(text, [&](int64_t id, const std::string& element) {
        // A missing range becomes 0, and a later row with the same ID replaces the earlier one.
        table.mRows[id] = {.springRange = NumberOf<float>(Attribute(element, "SpringRange")).value_or(0),
                           .doubleTestRange = NumberOf<float>(Attribute(element, "DoubleTestRange")).value_or(0)};
    });
    return table;
}

std::optional<NpcTable> NpcTable::Read(const std::filesystem::path& file) { return ReadTableAs<NpcTable>(file); }

const NpcRow* NpcTable::Find(int64_t configId) const { return FindRow(mRows, configId); }

// Ranges of 10 and 5 give 9; ranges of 2 and 3 give 3.
float LiftReach(const NpcRow& row) { return std::max(0.9f * row.springRange, row.doubleTestRange); }

}  // namespace devserver
