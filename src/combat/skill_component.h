// The skills of one unit: its current skill and the steps that play it.
#pragma once

#include "engine/core/component.h"

namespace kage {

class SkillComponent : public Component {
public:
    // Whether the player may steer during the current skill.
    bool SkillControlState();
};

}  // namespace kage
