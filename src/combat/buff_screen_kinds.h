// Buff kinds that drive the local player's screen effects, and two that add nothing to the base for scripts to make.
// Like the other kinds, each overrides only the steps it adds to.
#pragma once

#include "combat/buff.h"

namespace kage {

// Type 15: fades a black mask over the local player's view from its start to its end.
class BuffBlackCamera : public IBuff {
public:
    void OnInit(int64_t unitId, int64_t buffId, Ref<IUnitObject> owner) override;
    void OnDestroy() override;
};

// Type 4: greys the local player's screen for the buff's remaining time; the grey ends with the last such buff.
class BuffColorGray : public IBuff {
public:
    // Restarts the grey's count with the refreshed remaining time.
    void UpdateState() override;
    void OnDestroy() override;
    // Starts the grey; the buff component calls it once its times are set.
    void SetBuffEffect();

    // The grey's length in frames for `seconds` at the target frame rate; never negative.
    static int GrayFrames(float seconds);
};

// Add nothing to the base; no buff type makes them, and scripts may construct them.
class BuffAttackAdd : public IBuff {};
class BuffAttackDel : public IBuff {};

}  // namespace kage
