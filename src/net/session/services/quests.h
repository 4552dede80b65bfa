// The quests, for the session: a login forgets the quest flow of the role that was played. The quest folder
// implements it (quest/session_quests.h); it needs no manager.
#pragma once

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT QuestService {
public:
    // The NPCs of the flow that were recovered or cached, and the guide to the next task.
    virtual void ResetFlow() = 0;

protected:
    ~QuestService() = default;
};

}  // namespace kage
