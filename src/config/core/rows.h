// The containers that tables keep their rows in, and the look-ups that their getters are made of. A row is shared: it
// outlives a reload for whoever still holds it.
#pragma once

#include "base/list.h"
#include "base/map.h"
#include "base/shared.h"

namespace kage {

template <class Row>
using RowList = List<Shared<Row>>;

template <class Key, class Row>
using RowMap = Map<Key, Shared<Row>>;

// The rows that have a key in common, in file order.
template <class Key, class Row>
using RowGroups = Map<Key, Shared<RowList<Row>>>;

template <class Outer, class Inner, class Row>
using NestedRowMap = Map<Outer, Shared<RowMap<Inner, Row>>>;

// The value under both keys, or an empty one.
template <class Outer, class Inner, class Value>
Value FindNested(const Map<Outer, Shared<Map<Inner, Value>>>& map, const auto& outer, const auto& inner) {
    const Shared<Map<Inner, Value>>* group = map.Find(outer);
    return group && *group ? (*group)->Get(inner) : Value();
}

namespace detail {
template <class Row>
const Shared<Row>& RowOf(const Shared<Row>& row) {
    return row;
}
template <class Key, class Row>
const Shared<Row>& RowOf(const std::pair<const Key, Shared<Row>>& entry) {
    return entry.second;
}
template <class Rows>
using RowIn = std::remove_cvref_t<decltype(RowOf(*std::declval<Rows>().begin()))>;
}  // namespace detail

// These walk a RowList or a RowMap in its order, and call matches(const Row&).

template <class Rows>
detail::RowIn<Rows> FirstRow(const Rows& rows, auto matches) {
    for (const auto& entry : rows) {
        if (matches(*detail::RowOf(entry))) return detail::RowOf(entry);
    }
    return nullptr;
}

template <class Rows>
detail::RowIn<Rows> LastRow(const Rows& rows, auto matches) {
    detail::RowIn<Rows> last;
    for (const auto& entry : rows) {
        if (matches(*detail::RowOf(entry))) last = detail::RowOf(entry);
    }
    return last;
}

template <class Rows>
List<detail::RowIn<Rows>> RowsWhere(const Rows& rows, auto matches) {
    List<detail::RowIn<Rows>> found;
    for (const auto& entry : rows) {
        if (matches(*detail::RowOf(entry))) found.Add(detail::RowOf(entry));
    }
    return found;
}

// The same for the rows in which a member has a value.

template <class Rows, class Row, class T>
Shared<Row> FirstWith(const Rows& rows, T Row::*member, const auto& value) {
    return FirstRow(rows, [&](const Row& row) { return row.*member == value; });
}

template <class Rows, class Row, class T>
RowList<Row> RowsWith(const Rows& rows, T Row::*member, const auto& value) {
    return RowsWhere(rows, [&](const Row& row) { return row.*member == value; });
}

// A member of the row, or `fallback` if there is no row.
template <class Row, class T>
T FieldOf(const Shared<Row>& row, T Row::*member, std::type_identity_t<T> fallback = T()) {
    return row ? row.Get()->*member : fallback;
}

}  // namespace kage
