// One playing effect.
#pragma once

#include "engine/core/component.h"

namespace kage {

class ISkillEffect : public Component {
public:
    // How many live effects count against the scene's budget.
    static inline int CurrentEffectIndex = 0;
};

}  // namespace kage
