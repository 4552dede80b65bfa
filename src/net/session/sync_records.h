// The arguments of the events by which the server's times and map markers reach the panels.
#pragma once

#include <cstdint>
#include <string>

#include "base/any.h"
#include "base/list.h"
#include "base/shared.h"

namespace kage {

// The bell contest fills sTime and aTime while it is matching, and eTime and pTime for its end.
struct SendTimeInfo {
    int64_t aTime = 0;
    int64_t eTime = 0;
    int64_t pTime = 0;
    int64_t sTime = 0;
};

// One marker on the map.
struct MsgSyncPos {
    int64_t guid = 0;
    std::string name;
    float posx = 0;
    float posy = 0;
    float posz = 0;
    float scope = 0;
    // The kind of unit, for a marker that the client made itself.
    int objectType = 0;
    int type = 0;
};

// The ids of the markers of one type that were removed.
struct SyncPosData {
    Shared<List<Any>> data = MakeShared<List<Any>>();
    int type = 0;
};

}  // namespace kage
