// The quests, for the session and the units: QuestManager (quest/quest_manager.h) implements it. What they read and
// reset is class-level, so one QuestManager is installed for good as the program loads, and each call works with no
// quest manager in the scene.
#pragma once

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT IQuestManager {
public:
    // Its Excuting, when there is a quest manager in the scene: a quest step is being run. False without one.
    virtual bool QuestExcuting() const = 0;
    // Its isQuestOpenAutoFight: the quest step switched auto-battle on.
    virtual void SetQuestOpenAutoFight(bool value) = 0;
    // For a login: forgets the NPCs of the flow that were recovered or cached, and the guide to the next task.
    virtual void ResetFlow() = 0;

protected:
    ~IQuestManager() = default;
};

}  // namespace kage
