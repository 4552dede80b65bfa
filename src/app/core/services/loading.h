// The switch from one scene to the next, for the tiers below the scenes' (scene/'s LoadingManager), which implements
// it (scene/scene_services.h). Each call is on the manager there is, and throws NullReference without one, as a
// direct call would; `Exists` tells whether there is one.
#pragma once

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT LoadingService {
public:
    virtual bool Exists() const = 0;
    // The loading screen's bar, from 0 to 1.
    virtual float Progress() const = 0;
    virtual void SetProgress(float progress) = 0;

protected:
    ~LoadingService() = default;
};

}  // namespace kage
