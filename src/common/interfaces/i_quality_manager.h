// The rendering quality, for the tiers below the scenes': QualityManager (scene/quality_manager.h) implements it.
#pragma once

#include <string_view>

#include "base/annotations.h"
#include "base/delegate.h"

namespace kage {

class NO_SCRIPT IQualityManager {
public:
    virtual void TestDeviceQuality() = 0;
    virtual void SetDeviceQuality() = 0;
    virtual void SetDeviceQuality(std::string_view type) = 0;
    virtual void SetRenderPrec() = 0;
    virtual bool GetIsLowQuality() const = 0;
    // The web service's configuration of the levels: where it is, and its load, which calls just one of the two.
    virtual void SetQualityConfigPath(std::string_view path) = 0;
    virtual void LoadConfigFromWeb(Action cb, Action errCb) = 0;
    // These tell the plug-in of a notch, and of a device that needs a layout of its own.
    virtual void InitDeviceBangs() = 0;
    virtual void InitDeviceSuit() = 0;

protected:
    ~IQualityManager() = default;
};

}  // namespace kage
