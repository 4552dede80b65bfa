// The hook by which work that has no component of its own takes a step in every frame of the main loop.
#pragma once

#include "base/delegate.h"
#include "engine/core/manager.h"

namespace kage {

using ExcuteUpdate = Action;

class NoneDisplayUpdaterManager : public Manager<NoneDisplayUpdaterManager> {
public:
    void OnUpdate() { onExcute(); }

    Event<void()> onExcute;
};

}  // namespace kage
