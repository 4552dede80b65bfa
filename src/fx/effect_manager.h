// Plays and pools the effects of the scene.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class EffectManager : public Manager<EffectManager> {
public:
    void OnUpdate();

    void UnLoad();
};

}  // namespace kage
