// Hides its own object mDelayTime seconds of game time after each enabling.
#pragma once

#include "engine/core/component.h"

namespace kage {

class NcVisible : public Component {
public:
    SAVED float mDelayTime = 0;
    // A replay from the pool shows it again.
    SAVED bool mPoolShow = true;

    // From now on hides after `delay` seconds: a pending hide is re-timed, otherwise only the delay is stored.
    void ResetInvoke(float delay);
    void DelayFunc();

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace kage
