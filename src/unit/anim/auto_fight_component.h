// Fights for the player.
#pragma once

#include "engine/core/component.h"

namespace kage {

class AutoFightComponent : public Component {
public:
    // The place on the path that it follows.
    int mAutoPathIndex = 0;

    // Setting it false ends auto-battle.
    PROPERTY bool AutoFight() const;
    void SetAutoFight(bool autoFight);
    // While set, the automatic fighting does nothing on its tick.
    bool IsChangeResource = false;
};

}  // namespace kage
