// The orders of the pointers at the edge of the screen; those that track units sort by DistSort
// (screens/main/dist_sort.h).
#pragma once

#include <utility>

#include "base/list.h"
#include "base/ref.h"

namespace kage {

class JumpPointerRenderer;

// Stable, and safe with a three-way `compare` that contradicts itself, as the standard sorts are not.
template <class T, class Compare>
void InsertionSort(List<T>& items, Compare compare) {
    for (int next = 1; next < items.Count(); ++next) {
        for (int at = next; at > 0 && compare(items[at - 1], items[at]) > 0; --at) std::swap(items[at - 1], items[at]);
    }
}

// Nearest first.
struct JumpDistSort {
    static int Compare(Ref<JumpPointerRenderer> x, Ref<JumpPointerRenderer> y);
};

}  // namespace kage
