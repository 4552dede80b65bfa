// The quests, for the session and the units: what they read and reset of the quest folder's QuestManager and quest
// flow, which the quest folder implements (quest/quest_service.h).
#pragma once

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT QuestService {
public:
    // Whether there is a quest manager.
    virtual bool Exists() const = 0;
    // QuestManager::Excuting: a quest step is being run.
    virtual bool Excuting() const = 0;
    // QuestManager::isQuestOpenAutoFight: the quest step switched auto-battle on.
    virtual void SetQuestOpenAutoFight(bool value) = 0;
    // For a login: forgets the NPCs of the flow that were recovered or cached, and the guide to the next task. It needs
    // no manager.
    virtual void ResetFlow() = 0;

protected:
    ~QuestService() = default;
};

}  // namespace kage
