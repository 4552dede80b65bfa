// The columns of an NPC's table row that scripts read off the unit; the client's own code does not use them.
#pragma once

#include <cstdint>
#include <string>

namespace kage {

struct UnitNpcRowCopy {
    int interactiveBubble = 0;
    std::string interactiveAction;
    // Seconds.
    float breakTime = 0;
    uint8_t warNpcType = 0;
    int64_t concernFuncId = 0;
    uint8_t gatherItemType = 0;
    uint8_t carryType = 0;
    uint8_t gatherType = 0;
    int64_t partnerId = 0;
    std::string gatherOverPanel;
    int socialActionId = 0;
    std::string gatherIconName;
    int gatherToolType = 0;
    int toolLevelLimit = 0;
    int costVigour = 0;
    int costDurability = 0;
    bool lowYield = false;
    std::string questLimitStr;
};

}  // namespace kage
