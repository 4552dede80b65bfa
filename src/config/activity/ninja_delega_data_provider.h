// The local player's progress in the daily delegation activities.
#pragma once

#include <string>

#include "base/shared.h"

namespace kage {

struct NinjaDelegaDataItem {
    int activityId = 0;
    int complateCount = 0;
    int requireCount = 0;
    int state = 0;
    int activityValue = 0;
    int levelLimit = 0;
    // When it opens next; empty while it is open.
    std::string nextTime;
    int nextWeek = 0;
};

class NinjaDelegaDataProvider {
public:
    // A snapshot, or nothing.
    static Shared<NinjaDelegaDataItem> GetOneActivityData(int activityId);
    static bool IsActivityTime(int activityId);
};

}  // namespace kage
