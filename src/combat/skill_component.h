// The skills of one unit: its current skill and the steps that play it.
#pragma once

#include "engine/core/component.h"

namespace kage {

class SkillComponent : public Component {
public:
    // Ends the local player's movement of the current skill; nothing for other units.
    void OnSkillMovementCompleteCallback();
};

}  // namespace kage
