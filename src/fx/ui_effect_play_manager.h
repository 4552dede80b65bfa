// Plays effects on the interface.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class UIEffectPlayManager : public Manager<UIEffectPlayManager> {
public:
    void ClearEffect(bool switchScene, bool includeDelay);
};

}  // namespace kage
