// The ways of putting a row into a container.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "config/core/cells.h"
#include "config/core/internal/new_row.h"
#include "config/core/on_repeat.h"

namespace kage::detail {

// One container as the loader sees it, reduced to functions. A sink without `store` is passed over
// for rows, and one without `empty` is never emptied.
struct Sink {
    // Says whether the container took the row.
    Reader<bool> store;
    std::function<void()> empty;
    // Asked before `store`; a refusal here counts as the row not being taken.
    Reader<bool> wanted;
    // Skips the row if the first sink that was tried did not take it.
    bool onlyIfStored = false;
    bool keptOnLoad = false;
    bool keptOnClear = false;
};

// Reads the member from the filled object, so its column must have been stored by then. `Member`
// has to be the member's real type, as the offset carries none.
template <class T, class Member>
Reader<T> MemberSource(size_t offset) {
    return [offset](const NewRow& row) { return static_cast<T>(row.As<Member>(offset)); };
}

// Reads the attribute from the file instead of the object, so a key need not be a member of the
// row. The result starts as T{} and keeps that if Assign stores nothing.
template <class T, class Parsed>
Reader<T> ColumnSource(std::string column, cells::Parser<Parsed> parser) {
    return [column, parser](const NewRow& row) {
        T value{};
        cells::Assign(value, parser(row.node.GetValue(column)));
        return value;
    };
}

template <class Row>
Shared<Row> ShareRow(const NewRow& row) {
    return row.Share<Row>();
}

// Holds the container by reference, as the stores below do, so it must outlive the sink.
template <class Container>
std::function<void()> Emptier(Container& container) {
    return [&container] { container.Clear(); };
}

void ReportRepeat(const OnRepeat& onRepeat, const NewRow& row, std::string_view key, std::string_view innerKey = "");

template <class Key>
std::string KeyText(const Key& key) {
    // An enumeration appears in messages as its number.
    if constexpr (std::is_enum_v<Key>) {
        return std::to_string(static_cast<int64_t>(key));
    } else if constexpr (std::is_arithmetic_v<Key>) {
        return std::to_string(key);
    } else {
        return key;
    }
}

template <class Key, class Value>
bool Put(Map<Key, Value>& map, const Key& key, Value value, const OnRepeat& onRepeat) {
    // Without Replace an existing entry stays untouched and the caller is told. With it the last
    // row wins and nothing is refused.
    if (onRepeat.rule != OnRepeat::Rule::Replace && map.Contains(key)) return false;
    map[key] = std::move(value);
    return true;
}

template <class Value>
Sink ListSink(List<Value>& list, Reader<Value> value) {
    // A list takes every row, hence the constant true.
    return {[&list, value](const NewRow& row) { return list.Add(value(row)), true; }, Emptier(list)};
}

template <class Key, class Value>
Sink MapSink(Map<Key, Value>& map, Reader<Key> keyOf, Reader<Value> value, OnRepeat onRepeat) {
    const auto store = [=, &map](const NewRow& row) {
        const Key key = keyOf(row);
        // The value is read before the key is checked, so a reader that throws does so for a
        // repeated key too.
        const bool taken = Put(map, key, value(row), onRepeat);
        if (!taken) ReportRepeat(onRepeat, row, KeyText(key));
        return taken;
    };
    return {store, Emptier(map)};
}

template <class Outer, class Inner, class Value>
Sink NestedSink(Map<Outer, Shared<Map<Inner, Value>>>& map, Reader<Outer> outerOf, Reader<Inner> innerOf,
                Reader<Value> value, OnRepeat onRepeat) {
    const auto store = [=, &map](const NewRow& row) {
        const Outer outer = outerOf(row);
        const Inner inner = innerOf(row);
        // Both keys and the value are read before the map is touched, so a failing reader leaves
        // no empty inner map behind. Keys repeat within one outer key only: 1, 5 and 2, 5 can
        // stand side by side.
        Value stored = value(row);
        const bool taken = Put(Opened(map[outer]), inner, std::move(stored), onRepeat);
        if (!taken) ReportRepeat(onRepeat, row, KeyText(outer), KeyText(inner));
        return taken;
    };
    return {store, Emptier(map)};
}

template <class Key, class Value>
Sink GroupSink(Map<Key, Shared<List<Value>>>& groups, Reader<Key> key, Reader<Value> value) {
    const auto store = [=, &groups](const NewRow& row) {
        // Read first for the same reason: a row that fails must not open an empty group.
        Value stored = value(row);
        Opened(groups[key(row)]).Add(std::move(stored));
        return true;
    };
    return {store, Emptier(groups)};
}

}  // namespace kage::detail
