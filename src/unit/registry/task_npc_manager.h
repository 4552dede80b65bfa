// Shows and hides the NPCs that quests call for.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class TaskNpcManager : public Manager<TaskNpcManager> {
public:
    void OnUpdate();
};

}  // namespace kage
