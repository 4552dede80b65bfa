// Applies the graphics settings.
#pragma once

#include <string_view>

#include "engine/core/manager.h"

namespace kage {

class QualityManager : public Manager<QualityManager> {
public:
    bool GetIsLowQuality() const;

    void SetDeviceQuality();
    void SetDeviceQuality(std::string_view type);
    void SetRenderPrec();
    // Chooses and stores the default quality.
    void TestDeviceQuality();
    void SetQualityConfigPath(std::string_view path);
    void LoadConfigFromWeb(Action cb, Action errCb);
    void InitDeviceBangs();
    void InitDeviceSuit();
};

}  // namespace kage
