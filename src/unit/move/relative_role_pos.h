// Tells the panels and scripts every frame where its object lies relative to the local player (client event 146,
// the vector from the player to the object). Scenes and templates carry it; nothing in the client adds it.
#pragma once

#include "engine/core/component.h"

namespace kage {

class RelativeRolePos : public Component {
private:
    void OnFrame() override;
};

}  // namespace kage
