// The graphics quality, for the tiers below its manager (scene's QualityManager), which implements it
// (scene/quality_service.h). Each call is QualityManager's of the same name on the manager there is, and throws
// NullReference without one, as that call would.
#pragma once

#include <string_view>

#include "base/annotations.h"
#include "base/delegate.h"

namespace kage {

class NO_SCRIPT QualityService {
public:
    virtual void SetQualityConfigPath(std::string_view path) = 0;
    // Calls just one of the two.
    virtual void LoadConfigFromWeb(Action cb, Action errCb) = 0;
    virtual void TestDeviceQuality() = 0;
    virtual void InitDeviceBangs() = 0;
    virtual void InitDeviceSuit() = 0;

protected:
    ~QualityService() = default;
};

}  // namespace kage
