// The registry of currency bars.
#pragma once

namespace kage {

class UICapitalData {
public:
    static void Init();
    static bool UIDatarLoaded();
};

}  // namespace kage
