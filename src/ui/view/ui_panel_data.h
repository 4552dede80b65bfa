// The registry of panels.
#pragma once

#include <cstdint>
#include <string>

namespace kage {

class UIPanelData {
public:
    static void Init();
    static bool UIDatarLoaded();

    // Empty for an unknown id.
    static std::string GetUIPanelName(uint16_t uiID);
};

}  // namespace kage
