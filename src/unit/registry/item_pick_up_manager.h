// Picks up the items that lie on the ground.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class ItemPickUpManager : public Manager<ItemPickUpManager> {
public:
    void Init();
    void UnInit();
    void DestroyAll();
};

}  // namespace kage
