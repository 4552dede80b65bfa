// Fights for the player.
#pragma once

#include "engine/core/component.h"

namespace kage {

class AutoFightComponent : public Component {
public:
    // The place on the path that it follows.
    int mAutoPathIndex = 0;
    // Turning it off also tells the server.
    PROPERTY bool AutoFight() const;
    void SetAutoFight(bool on);
};

}  // namespace kage
