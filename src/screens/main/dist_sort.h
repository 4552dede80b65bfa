// The order of the edge pointers that track units, for InsertionSort (game_tools/dist_sort.h).
#pragma once

#include "base/ref.h"

namespace kage {

class DirectRenderer;

// First what is in view but hidden, then by distance, and last what is in plain view or close by. It is no strict
// order: use it only with InsertionSort.
struct DistSort {
    static int Compare(Ref<DirectRenderer> x, Ref<DirectRenderer> y);
};

}  // namespace kage
