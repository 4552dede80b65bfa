// The world's tables as the server reads them: the elements of a table's XML text with their attributes, and the NPC
// table's reaches, read as the client reads them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace devserver {

// The value of `name="..."` in an element's text, if it is there and not empty.
std::optional<std::string> Attribute(const std::string& element, const std::string& name);

template <class Number>
std::optional<Number> NumberOf(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    std::istringstream stream(*text);
    Number value{};
    if (!(stream >> value)) return std::nullopt;
    return value;
}

// Calls `row` with the text of each element of a table's XML text that has an ID attribute, and its id; comments are
// skipped.
void ForEachRow(const std::string& text, const std::function<void(int64_t id, const std::string& element)>& row);

// nullopt when the path is not a file that can be read.
std::optional<std::string> ReadTable(const std::filesystem::path& file);

// A table read from its file by the table's own reader of the text; nullopt when the file cannot be read.
template <class Table>
std::optional<Table> ReadTableAs(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadTable(file);
    if (!text) return std::nullopt;
    return Table::FromXml(*text);
}

// The row of an id, or null.
template <class Row>
const Row* FindRow(const std::map<int64_t, Row>& rows, int64_t id) {
    const auto found = rows.find(id);
    return found == rows.end() ? nullptr : &found->second;
}

// A row of the NPC table, with the columns that say from how far the client offers a player to use the NPC.
struct NpcRow {
    // Metres; 0 when the cell is empty, as the client reads it.
    float springRange = 0;
    float doubleTestRange = 0;
};

class NpcTable {
public:
    static NpcTable FromXml(const std::string& text);
    static std::optional<NpcTable> Read(const std::filesystem::path& file);

    const NpcRow* Find(int64_t configId) const;
    size_t Size() const { return mRows.size(); }

private:
    std::map<int64_t, NpcRow> mRows;
};

// How far from an event NPC the client offers to lift it: the outer edge of its search's ring, nine tenths of the
// spring range, or the double-test range when that is the larger.
float LiftReach(const NpcRow& row);

}  // namespace devserver
