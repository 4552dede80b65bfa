// Ticks the registered number animations every frame.
#pragma once

#include "base/shared.h"

namespace kage {

class HUDAnimBase;

class HUDAnimManager {
public:
    // Made on first use.
    static HUDAnimManager& Instance();

    Shared<HUDAnimBase> AddAnimate(Shared<HUDAnimBase> hAnima);
    void RemoveAnimate(Shared<HUDAnimBase> hAnima);
    void Update();
    void Clear();
};

}  // namespace kage
