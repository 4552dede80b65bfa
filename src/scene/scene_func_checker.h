// Watches for the places of a scene that trigger something.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class SceneFuncChecker : public Manager<SceneFuncChecker> {
public:
    void OnUpdate();
};

}  // namespace kage
