// Drives the player's quests.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class QuestManager : public Manager<QuestManager> {
public:
    void OnUpdate();
    static inline bool mAlreadyGuideToDoTask = false;
};

}  // namespace kage
