// The frame-rate meter, which stands on the text label that shows it. It measures whether or not the label is shown.
#pragma once

#include <algorithm>

#include "common/interfaces/i_status.h"
#include "engine/core/manager.h"

namespace kage {

class Status : public Manager<Status>, public IStatus {
public:
    using Interface = IStatus;

    // The lowest rate that `FPS` reports, whatever its window measured.
    static constexpr float kLowestFPS = 30;

    // Of the last finished window.
    PROPERTY float FPS() const { return std::max(mFPS, kLowestFPS); }
    void ShowStatus(bool show) override;

    // The shortest window, in seconds.
    SAVED float updateInterval = 1;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    // The real time at which the window began.
    double mLastInterval = 0;
    int mFrames = 0;
    float mFPS = kLowestFPS;
};

}  // namespace kage
