// So many of an item, as a price or an ingredient.
#pragma once

#include <cstdint>

namespace kage {

struct ItemCost {
    int64_t ID = 0;
    int Count = 0;
};

}  // namespace kage
