// A client-made NPC that walks a patrol path.
#pragma once

#include "config/core/rows.h"
#include "unit/npc/local_unit_object.h"

namespace kage {

struct PatrolPathInfo;

class PatrolNpcObject : public LocalUnitObject {
public:
    // How it walks its path, as its spawn point's row says.
    int PatrolMode = 0;
    // The points of its path in order; none without a path.
    Shared<RowList<PatrolPathInfo>> PathList;
};

}  // namespace kage
