// Applies a player's costume colour and jewelry to an effect that the player causes.
#pragma once

#include "engine/core/component.h"

namespace kage {

class ISkillEffect;

class EffectFashion : public Component {
public:
    // Remembers the instance and, when its sender has a data object, colours the effect by the sender's job.
    void UpdateFashion(Ref<ISkillEffect> effect);
};

}  // namespace kage
