// Time as the web services count it: seconds since the start of 1970.
#pragma once

#include <cstdint>

#include "base/date_time.h"
#include "base/numbers.h"

namespace kage {

// From the clock as it reads now.
inline double UnixSeconds() { return (DateTime(DateTime::Now().Ticks()) - DateTime::UnixEpoch()).TotalSeconds(); }

// How many whole periods of that many seconds have passed; 0 for a period under a second.
inline double UnixTimestamp(int periodSeconds) {
    return periodSeconds < 1 ? 0 : static_cast<double>(Truncate<int64_t>(UnixSeconds()) / periodSeconds);
}

}  // namespace kage
