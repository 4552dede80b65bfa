// Hides its own object delayTime seconds of real time after each enabling, whatever the game's time scale.
#pragma once

#include "engine/core/component.h"

namespace kage {

class DelayInactive : public Component {
public:
    SAVED float delayTime = 0;
    // Real seconds since start-up.
    float mStartTime = 0;
    float mEndTime = 0;

private:
    void OnEnabled() override;
    void OnFrame() override;
};

}  // namespace kage
