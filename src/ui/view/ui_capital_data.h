// The registry of currency bars, from which the scripts build each panel's bar.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/core/rows.h"

namespace kage {

struct CapitalData {
    bool open = false;
    std::string type;
    std::string OtherCapitalType;
    std::string UIStringPanelName;
    std::string panelHelpInfoOfUiString;
    std::string FunctionalSpecifications;
};

class UICapitalData {
public:
    static void Init();
    // True once either of the two files has been read.
    static bool UIDatarLoaded() { return uiDatarLoaded; }

    static Shared<CapitalData> GetUICapital(std::string_view uiName) {
        return uiName.empty() ? nullptr : mUICapitalDic.Get(uiName);
    }
    static int64_t GetDailyGetCapital(int capitalType) { return mDayGetCapital.Get(capitalType); }

    static inline RowMap<std::string, CapitalData> mUICapitalDic;
    static inline Map<int, int64_t> mDayGetCapital;
    static inline bool uiDatarLoaded = false;
};

}  // namespace kage
