// Ticks the registered number animations every frame: only the two stacking groups, as every number drives its own.
#pragma once

#include "base/list.h"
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
    PROPERTY int Count() const { return mAnimations.Count(); }

private:
    List<Shared<HUDAnimBase>> mAnimations;
};

}  // namespace kage
