// The server clock that the end times of the buff records count from.
#pragma once

#include <cstdint>

namespace kage {

// Whether the server's clock is known yet; until then no end time can be counted from.
bool ServerTimeKnown();
// The server's millisecond clock; 0 while there is no time sync.
int64_t ServerNowMs();

}  // namespace kage
