// Tells single clicks from double ones.
#pragma once

#include <utility>

#include "base/annotations.h"
#include "engine/core/time.h"

namespace kage {

class NO_SCRIPT ClickSeries {
public:
    static constexpr float kDefaultInterval = 0.4f;

    void Count() {
        mLastTime = Time::Now();
        ++mCount;
    }

    // Once `interval` has passed without another click: 1, or 2 for any longer series. Otherwise 0.
    int TakeIfOver(float interval = kDefaultInterval) {
        if (mCount == 0 || Time::Now() - mLastTime <= interval) return 0;
        return std::exchange(mCount, 0) > 1 ? 2 : 1;
    }

private:
    double mLastTime = 0;
    int mCount = 0;
};

}  // namespace kage
