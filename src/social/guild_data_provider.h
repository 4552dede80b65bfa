// The buildings of the local player's guild, which quest conditions test by level.
#pragma once

#include <cstdint>

#include "base/list.h"
#include "base/shared.h"

namespace kage {

struct GuildBuildDataInfo {
    int type = 0;
    int level = 0;
    // The construction state.
    int build = 0;
    // When the construction under way ends, in server time.
    int64_t finish_time = 0;
};

class GuildDataProvider {
public:
    // One new entry per row of "GuildBuild", in row order.
    static List<Shared<GuildBuildDataInfo>> GetGuildBuildDataList();
};

}  // namespace kage
