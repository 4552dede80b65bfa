// The registry of panels: how each is loaded, layered, scripted and closed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/any.h"
#include "config/core/rows.h"

namespace kage {

struct PanelData {
    // A GUILayerDepth, and the rank within it.
    int layer = 0;
    int index = 0;
    int order = 0;
    // 0: a compiled class. 1: the plain IView with a script. Anything else: a compiled class with a script.
    uint8_t useLua = 0;
    bool unique = false;
    int popType = 0;
    bool closeWhenSwitchScene = false;
    int ShowClear = 0;
    int HideRestore = 0;
    int Fixed = 0;
    // It has a template of its own for notched screens, or for tablets.
    bool suitpx = false;
    bool suitipad = false;
    // 1: it survives entering an arena.
    int ScreeningDestruction = 0;
    bool cgClose = false;
    int limitLevel = 0;
    bool DisConnectClose = true;
    bool Cache = true;
    uint8_t EscClose = 0;
    uint8_t AsyncLoad = 0;
    bool IsLan = false;
    uint16_t ID = 0;
};

class UIPanelData {
public:
    static void Init();
    // Forgets the registry, so that the next Init reads it again.
    static void Clear();
    static void LoadUIPanelComplete(const Any& asset, const Any& userData);
    static bool UIDatarLoaded() { return uiDatarLoaded; }

    static Shared<PanelData> GetUIPanel(std::string_view uiName) { return mUIPanelDic.Get(uiName); }
    // Empty for an unknown id.
    static std::string GetUIPanelName(uint16_t uiID) { return mIDNameDic.Get(uiID); }

    static inline RowMap<std::string, PanelData> mUIPanelDic;
    static inline Map<int, std::string> mIDNameDic;
    static inline bool uiDatarLoaded = false;
};

}  // namespace kage
