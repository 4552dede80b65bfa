// What start-up needs of the tiers above the patches': two managers of the scenes among the early ones, the scenes'
// reading of the device, and the main component that takes over at its end. The root implements it
// (app/launch/start_up.h). Each call is that of the manager there is, and throws NullReference without one, as the call
// would.
#pragma once

#include "base/annotations.h"

namespace kage {

class SceneObject;

class NO_SCRIPT StartUpService {
public:
    // Each adds that component to the start-up object, and its creation step runs before the call returns.
    virtual void AddMoviePlayerManager(SceneObject& launch) = 0;
    virtual void AddQualityManager(SceneObject& launch) = 0;
    // QualityManager's GetIsLowQuality.
    virtual bool IsLowQuality() const = 0;
    // Main, which takes over from start-up.
    virtual void AddMain(SceneObject& launch) = 0;

protected:
    ~StartUpService() = default;
};

}  // namespace kage
