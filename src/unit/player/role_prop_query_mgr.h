// Typed access to the local player's properties.
#pragma once

#include "base/annotations.h"

namespace kage {

class RolePropQueryMgr {
public:
    PROPERTY static int Level();
};

}  // namespace kage
