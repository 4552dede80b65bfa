// What start-up needs of the tiers above the patches': two of the scenes' managers among the early ones, and the main
// component that takes over at the end. The root implements it and installs it as the program loads
// (app/start_up.cpp).
#pragma once

#include "base/annotations.h"

namespace kage {

class SceneObject;

class NO_SCRIPT StartUpService {
public:
    // Each adds that component to the start-up object, and its creation step runs before the call returns.
    virtual void AddMoviePlayerManager(SceneObject& launch) = 0;
    virtual void AddQualityManager(SceneObject& launch) = 0;
    // Main, which takes over from start-up.
    virtual void AddMain(SceneObject& launch) = 0;

protected:
    ~StartUpService() = default;
};

}  // namespace kage
