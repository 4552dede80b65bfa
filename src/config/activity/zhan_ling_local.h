// Remembers on this device the battle-pass level that each role last saw, so that a change can be celebrated.
#pragma once

#include <string>

#include "base/any.h"
#include "config/core/rows.h"

namespace kage {

struct ZhanLingLocalItem {
    std::string roleName;
    int roleZLLevel = 0;
};

class ZhanLingLocal {
public:
    // Stores the local player's level, and opens the level-up panel if another one was stored.
    static void Init(const Any& unused = {});

    static inline RowList<ZhanLingLocalItem> ZhanLingLocalList;
};

}  // namespace kage
