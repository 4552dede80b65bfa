// The NPCs that follow the course of a quest.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class QuestFlowNpcManager : public Manager<QuestFlowNpcManager> {
public:
    void OnUpdate();
};

}  // namespace kage
