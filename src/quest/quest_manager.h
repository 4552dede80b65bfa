// Drives the local player's current quest step and keeps the quest-execution state that the tracker, the quest order,
// the quest-flow NPCs and the scripts read. It never changes a quest's state: the server answers through the records.
#pragma once

#include <cstdint>
#include <string>

#include "base/annotations.h"
#include "engine/core/manager.h"

namespace kage {

class QuestManager : public Manager<QuestManager> {
public:
    void OnUpdate();
    // A quest step is being executed, from event 306 to event 307.
    PROPERTY bool Excuting() const;

    // Written by the tracker on events 306, 307 and 66.
    static inline int64_t currentExcuteTaskID = 0;
    // The quest executed in the big world, resumed after a scene change.
    static inline int64_t changeSceneExcuteTaskID = 0;
    static inline int64_t lastExcuteTaskID = 0;
    static inline int64_t lastExcuteTaskNotSwitch = 0;
    // For scripts only.
    static inline int64_t excuteTaskWhenPlayCG = 0;
    // Auto-battle was switched on at a kill target; any change of the auto-battle state clears it.
    static inline bool isQuestOpenAutoFight = false;
    // The panel last opened for a criterion.
    static inline std::string questOpenPanel;
    static inline bool isExcuting = false;
    // The quest row added last, written by the tracker.
    static inline int64_t currentAddQuestID = 0;
    static inline bool mAlreadyGuideToDoTask = false;
};

}  // namespace kage
