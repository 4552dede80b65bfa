// A team member as the scripts describe one to the team list; the client itself never fills it.
#pragma once

#include <string>

namespace kage {

struct TeamItemRendererData {
    std::string memName;
    int level = 0;
    int lineState = 0;
    int job = 0;
    int sex = 0;
    bool isLeader = false;
};

}  // namespace kage
