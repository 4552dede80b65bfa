// Makes containers, vectors and colours. Every result is new and the caller's own; nothing is pooled.
#pragma once

#include <concepts>
#include <cstdint>
#include <deque>
#include <ranges>
#include <unordered_map>
#include <utility>

#include "base/errors.h"
#include "base/list.h"
#include "base/map.h"
#include "base/math.h"

namespace kage {

class Allocator {
public:
    static Vector2 CreateVector2(float x = 0, float y = 0) { return {x, y}; }
    static Vector3 CreateVector3(float x = 0, float y = 0, float z = 0) { return {x, y, z}; }
    static Vector4 CreateVector4(float x = 0, float y = 0, float z = 0, float w = 0) { return {x, y, z, w}; }
    static Color CreateColor() { return Color::Clear(); }
    static Color CreateColor(float r, float g, float b, float a = 1) { return {r, g, b, a}; }

    template <class T>
    static T CreateVar() {
        return T();
    }

    template <class T>
    static List<T> CreateList(int capacity = 0) {
        List<T> list;
        list.Reserve(capacity);
        return list;
    }
    template <std::ranges::common_range Collection>
    static auto CreateList(const Collection& collection) {
        return List<std::ranges::range_value_t<Collection>>(std::ranges::begin(collection),
                                                            std::ranges::end(collection));
    }

    // Queues and maps grow without moving their entries, so they have no use for the capacity.
    template <class T>
    static std::deque<T> CreateQueue(int /*capacity*/ = 0) {
        return {};
    }
    template <class K, class V>
    static Map<K, V> CreateDictionary(int /*capacity*/ = 0) {
        return {};
    }
    template <class K, class V>
    static Map<K, V> CreateDictionary(const Map<K, V>& dictionary) {
        return dictionary;
    }
    // The comparer hashes when it is called with one key, and tests for equality when it is called with two.
    template <class K, class V, std::predicate<K, K> Comparer>
    static auto CreateDictionary(Comparer comparer) {
        return std::unordered_map<K, V, Comparer, Comparer>(0, comparer, comparer);
    }

    template <class T>
    static List<T> CreateArray(int64_t iSize, const T& element = T()) {
        if (iSize < 0 || !std::in_range<int>(iSize)) throw Error("an array cannot be of that size");
        return List<T>::Filled(static_cast<int>(iSize), element);
    }
    template <class T>
    static List<List<T>> CreateArray2D(int64_t iwidth, int64_t iheight) {
        return CreateArray(iwidth, CreateArray<T>(iheight));
    }
    template <class T>
    static List<List<List<T>>> CreateArray3D(int iwidth, int iheight, int depth) {
        return CreateArray(iwidth, CreateArray2D<T>(iheight, depth));
    }
};

}  // namespace kage
