// Drives the player's quests.
#pragma once

#include "base/annotations.h"
#include "engine/core/manager.h"

namespace kage {

class QuestManager : public Manager<QuestManager> {
public:
    void OnUpdate();
    // A quest step is being executed.
    PROPERTY bool Excuting() const;
    static inline bool mAlreadyGuideToDoTask = false;
};

}  // namespace kage
