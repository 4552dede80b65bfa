// The ids of the panels in the registry.
#pragma once

#include <cstdint>

namespace kage {

struct UIPanelIDDefine {
    static constexpr uint16_t ItemPromptPanel = 3052;
};

}  // namespace kage
