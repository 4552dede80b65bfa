// When each feature opens.
#pragma once

#include <string>

#include "base/shared.h"

namespace kage {

struct UnLockItemData {
    int level = 0;
    uint8_t lockType = 0;
    std::string des;
};

class UnLockData {
public:
    static Shared<UnLockItemData> GetUnLockItemDataByUnLockId(int id);
};

}  // namespace kage
