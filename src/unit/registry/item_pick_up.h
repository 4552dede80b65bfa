// One dropped item on the ground, which the local player picks up.
#pragma once

#include "base/any.h"
#include "engine/core/component.h"

namespace kage {

class ItemPickUp : public Component {
public:
    // The local player picks the item up, once, and its object goes back to the ground-item cache. The argument is
    // ignored.
    void OnBattleOver(const Any& obj);
};

}  // namespace kage
