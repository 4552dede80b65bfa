// A duration, split up for display.
#pragma once

namespace kage {

struct FormatTime {
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

}  // namespace kage
