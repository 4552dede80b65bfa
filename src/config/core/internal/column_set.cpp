/*
 * Fills a new row from one XML element by running a list of stores in the order they were added,
 * with hooks taking their turn among the columns. Fill finds each column's attribute through a
 * table of positions that AttributesFor builds once for a shape. That table belongs to one
 * document and one list of columns, so another document or a further column makes it start afresh.
 */
#include "config/core/internal/column_set.h"

#include <fmt/format.h>

#include "config/core/internal/bin_xml_data.h"

namespace kage::detail {

template <class T>
void ColumnSet::AddScalar(size_t offset, std::string_view name, T fallback) {
    Add(name, [offset, fallback](const NewRow& row, const cells::Cell& cell) {
        if constexpr (std::is_same_v<T, std::string>) {
            // The fallback stands in for an absent attribute only; one that is present but empty
            // stores an empty string.
            row.As<T>(offset) = cell.value_or(fallback);
        } else {
            row.As<T>(offset) = cells::ReadNumber(cell, fallback);
        }
    });
}

// The template's body is in this file, so a type that AddPlain passes on needs its own line here
// or the program will not link.
template void ColumnSet::AddScalar(size_t, std::string_view, uint8_t);
template void ColumnSet::AddScalar(size_t, std::string_view, int16_t);
template void ColumnSet::AddScalar(size_t, std::string_view, uint16_t);
template void ColumnSet::AddScalar(size_t, std::string_view, int32_t);
template void ColumnSet::AddScalar(size_t, std::string_view, uint32_t);
template void ColumnSet::AddScalar(size_t, std::string_view, int64_t);
template void ColumnSet::AddScalar(size_t, std::string_view, float);
template void ColumnSet::AddScalar(size_t, std::string_view, double);
template void ColumnSet::AddScalar(size_t, std::string_view, std::string);

void ColumnSet::AddPosition(size_t offset, int first) {
    // With `first` at 1, the row at position 2 gets 3. Elements that a filter refuses still count,
    // so stored numbers may have gaps.
    AddHook([=](const NewRow& row) { row.As<int>(offset) = first + row.position; });
}

void ColumnSet::AddHook(Reader<void> hook) {
    Add("", [hook = std::move(hook)](const NewRow& row, const cells::Cell&) { hook(row); });
}

void ColumnSet::Add(std::string_view name, Store store) {
    mColumns.push_back({std::string(name), std::move(store)});
    // Forces new position lists, because Fill expects exactly one entry for each column.
    mDocument = nullptr;
}

void ColumnSet::Fill(const NewRow& row) {
    if (row.node.mPosition == BinXmlNode::kDocument) throw Error("only an element can be a row");
    const BinXmlData& data = *row.node.mData;
    const BinXmlData::Element& element = data.elements[row.node.mPosition];
    const std::vector<int>& attributes = AttributesFor(row.node);

    for (size_t column = 0; column < mColumns.size(); ++column) {
        const int attribute = attributes[column];
        cells::Cell cell;
        if (attribute != BinXmlData::kAbsent) cell.emplace(data.ValueOf(element, attribute));
        mColumns[column].store(row, cell);
    }
}

const std::vector<int>& ColumnSet::AttributesFor(const BinXmlNode& node) {
    // The shared pointer keeps the document alive, so a later one cannot turn up at the same
    // address and pass for it.
    if (mDocument != node.mData) {
        mDocument = node.mData;
        mAttributes.assign(mDocument->shapes.size(), {});
    }
    const uint32_t shape = mDocument->elements[node.mPosition].shape;
    std::vector<int>& attributes = mAttributes[shape];
    // Empty means not worked out yet. For columns ID and Name and a shape listing Name before ID,
    // the result is 1, 0.
    if (attributes.empty()) {
        for (const Column& column : mColumns) attributes.push_back(mDocument->shapes[shape].Find(column.name));
    }
    return attributes;
}

std::string ColumnSet::Identify(const BinXmlNode& node) const {
    try {
        const std::string name = node.GetValue("ID") || mColumns.empty() ? "ID" : mColumns.front().name;
        return fmt::format("{} '{}'", name, node.GetStringValue(name));
    } catch (const OutOfRange&) {
        // FileLoader::ReadFile calls this while handling a failed row, where an escaping exception
        // would end the reading of the remaining rows.
        return "unreadable key";
    }
}

}  // namespace kage::detail
