// A balloon of the throwing-star game.
#pragma once

#include "engine/core/component.h"

namespace kage {

class BalloonOper : public Component {
public:
    // Back to the normal look: the broken look hidden, the normal one and the star shown unless the balloon is hard.
    void ChangeStatue();
};

}  // namespace kage
