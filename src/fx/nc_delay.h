// Shows parts of an effect a while after it starts: its targets stay hidden for mDelayTime seconds of game time.
#pragma once

#include "base/list.h"
#include "engine/core/component.h"

namespace kage {

class NcDelay : public Component {
public:
    SAVED float mDelayTime = 0;
    SAVED List<Ref<SceneObject>> mDelayTarget;

    // Schedules the showing again, for a replay from the pool; one still pending from before is dropped.
    void ResetDelay();
    // Shows every target.
    void DelayFunc();

private:
    void OnFirstFrame() override;
    void OnDisabled() override;
    void HideTargets();
};

}  // namespace kage
