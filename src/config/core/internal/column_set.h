// The columns and hooks that fill a row.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "config/core/cells.h"
#include "config/core/internal/new_row.h"

namespace kage {

constexpr int kUntilGap = -1;

namespace detail {

class ColumnSet {
public:
    // An enumeration is read as its number.
    template <class T>
    void AddPlain(size_t offset, std::string_view name, cells::detail::Plain<T> fallback) {
        if constexpr (std::is_enum_v<T>) {
            AddParsed<T>(offset, name, cells::As(fallback));
        } else {
            AddScalar(offset, name, std::move(fallback));
        }
    }

    template <class T, class Parsed>
    void AddParsed(size_t offset, std::string_view name, const cells::Parser<Parsed>& parser) {
        Add(name, [offset, parser](const NewRow& row, const cells::Cell& cell) {
            cells::Assign(row.As<T>(offset), parser(cell));
        });
    }

    template <class Collection, class Parsed>
    void AddNumbered(size_t offset, std::string_view prefix, int count, const cells::Parser<Parsed>& parser) {
        AddHook([=, prefix = std::string(prefix)](const NewRow& row) {
            auto& collection = Opened(row.As<Collection>(offset));
            for (int number = 1; count == kUntilGap || number <= count; ++number) {
                const cells::Cell cell = row.node.GetValue(prefix + std::to_string(number));
                if (count == kUntilGap && (!cell || cell->empty())) break;
                PutNumbered(collection, number, parser(cell));
            }
        });
    }

    void AddPosition(size_t offset, int first);
    void AddHook(Reader<void> hook);

    void Fill(const NewRow& row);
    // What names the row in a complaint about it: its "ID", or else its first column.
    std::string Identify(const BinXmlNode& node) const;

private:
    using Store = std::function<void(const NewRow&, const cells::Cell&)>;
    // A hook is a column without a name.
    struct Column {
        std::string name;
        Store store;
    };

    template <class T>
    void AddScalar(size_t offset, std::string_view name, T fallback);
    void Add(std::string_view name, Store store);
    const std::vector<int>& AttributesFor(const BinXmlNode& node);

    template <class T, class Parsed>
    static void PutNumbered(List<T>& list, int, Parsed parsed) {
        if (T item{}; cells::Assign(item, std::move(parsed))) list.Add(std::move(item));
    }
    template <class T, size_t kSize, class Parsed>
    static void PutNumbered(std::array<T, kSize>& array, int number, Parsed parsed) {
        cells::Assign(array.at(number - 1), std::move(parsed));
    }
    template <class Key, class T, class Parsed>
    static void PutNumbered(Map<Key, T>& map, int number, Parsed parsed) {
        if (T item{}; cells::Assign(item, std::move(parsed))) map.Set(number, std::move(item));
    }

    std::vector<Column> mColumns;

    // For each element shape of one document, where each column lies among its attributes. Names are thus compared once
    // for a shape rather than once for a cell.
    std::shared_ptr<const BinXmlData> mDocument;
    std::vector<std::vector<int>> mAttributes;
};

}  // namespace detail
}  // namespace kage
