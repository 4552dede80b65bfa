// The hit effect on a balloon of the throwing-star game: it hides itself after a while of game time, and leaving
// resets its balloon's look.
#pragma once

#include "engine/core/component.h"

namespace kage {

class BalloonOper;

class ShurikenEffectUtil : public Component {
public:
    Ref<BalloonOper> m_Parent;
    SAVED float m_DisalbeTime = 2;
    // Game seconds.
    float m_EndTime = 0;

    // The balloon on its own object or the nearest ancestor, found on first need.
    Ref<BalloonOper> GetParent();

private:
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;
};

}  // namespace kage
