// The rendering quality, for the tiers below the quality manager's (scene/quality_manager.h), which implements it
// (scene/manager_quality.h). Each call is QualityManager's of the same name on the manager there is, and throws
// NullReference without one, as that call would.
#pragma once

#include <string>
#include <string_view>

#include "base/annotations.h"
#include "base/delegate.h"

namespace kage {

class NO_SCRIPT QualityService {
public:
    virtual void TestDeviceQuality() = 0;
    virtual void SetDeviceQuality() = 0;
    virtual void SetDeviceQuality(std::string_view type) = 0;
    virtual void SetRenderPrec() = 0;
    virtual bool GetIsLowQuality() const = 0;
    // The web service's configuration of the levels: where it is, and its load, which calls just one of the two. The
    // path is built once the manager is found, as the direct call finds it first.
    virtual void SetQualityConfigPath(const Delegate<std::string()>& path) = 0;
    virtual void LoadConfigFromWeb(Action cb, Action errCb) = 0;
    // These tell the plug-in of a notch, and of a device that needs a layout of its own.
    virtual void InitDeviceBangs() = 0;
    virtual void InitDeviceSuit() = 0;

protected:
    ~QualityService() = default;
};

}  // namespace kage
