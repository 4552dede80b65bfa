// The rendering quality, for the tiers below the quality manager's (scene/quality_manager.h), which implements it
// (scene/manager_quality.h). Each call is QualityManager's of the same name on the manager there is, and throws
// NullReference without one, as that call would.
#pragma once

#include <string_view>

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT QualityService {
public:
    virtual void TestDeviceQuality() = 0;
    virtual void SetDeviceQuality() = 0;
    virtual void SetDeviceQuality(std::string_view type) = 0;
    virtual void SetRenderPrec() = 0;
    virtual bool GetIsLowQuality() const = 0;

protected:
    ~QualityService() = default;
};

}  // namespace kage
