// Fades a canvas group in and out for ever, with holds at full and at zero. Its times are real seconds, and its
// fades step once a frame as if at 30 frames a second.
#pragma once

#include "engine/core/component.h"

namespace kage {

class CanvasGroup;

class PingPangAlpha : public Component {
public:
    SAVED float delay = 0;
    // Holds at zero and at full.
    SAVED float inc_interval = 0;
    SAVED float dec_interval = 0;
    // Fade lengths; 0 or less completes a fade in one frame.
    SAVED float inc_duration = 1;
    SAVED float dec_duration = 1;
    SAVED bool is_inc = true;
    SAVED bool defaultRun = true;
    Ref<CanvasGroup> mGroup;
    float mStartTime = 0;
    float mInc_InterValTime = 0;
    float mDec_InterValTime = 0;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace kage
