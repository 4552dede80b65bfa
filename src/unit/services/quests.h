// The quest driver, for the units: what they read and reset of quest's QuestManager, over which quest implements it
// (quest/quest_service.h).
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

protected:
    ~QuestService() = default;
};

}  // namespace kage
