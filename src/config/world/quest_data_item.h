// Snapshots of the local player's quests, as the server's records had them when they were asked for.
#pragma once

#include <cstdint>
#include <string>

#include "base/list.h"
#include "base/shared.h"
#include "config/world/hired_killer_data_info.h"

namespace kage {

// The state of one criterion.
struct SubQuestDataItem {
    int64_t subTaskId = 0;
    // 0 none, 1 doing, 2 completed, 3 failed.
    int subTaskState = 0;
    int subTaskProgress = 0;
    int subTaskTotalPro = 0;
    // The quest that it belongs to.
    int64_t subTaskSuperID = 0;
    int subTaskTeamState = 0;
    std::string desKey;
};

// A quest that the player has, or can accept.
struct QuestDataItem {
    static constexpr int kCanAccept = 0;
    static constexpr int kDoing = 1;
    static constexpr int kCanSubmit = 2;

    int64_t taskId = 0;
    int taskState = kCanAccept;
    int taskFlag = 0;
    // The current criterion, of a quest that runs them one at a time.
    int64_t subTaskId = 0;
    int64_t nextTalkTaskId = 0;
    int64_t loopQuestId = 0;
    int64_t time = 0;
    // The target that the server gave.
    int sceneId = 0;
    float x = 0;
    float y = 0;
    float z = 0;
    int row = 0;
    List<Shared<SubQuestDataItem>> SubQuestList;
    bool isEnough = false;
    // Set by the tracker on a bounty quest; may be absent.
    Shared<HiredKillerDataInfo> hiredKillerInfo;
};

}  // namespace kage
