// Typed access to the local player's properties.
#pragma once

#include <cstdint>
#include <string>

#include "base/annotations.h"

namespace kage {

class RolePropQueryMgr {
public:
    PROPERTY static int64_t RGuid();
    PROPERTY static int Level();

    // Of the battle pass; 0 without a player.
    PROPERTY static int ZhanlingSeason();
    PROPERTY static int ZhanlingLevel();
    PROPERTY static int ZhanlingHoard();

    // Milliseconds since 1970.
    PROPERTY static std::string RoleCreateTime();
};

}  // namespace kage
