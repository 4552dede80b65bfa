// Follows what has been dropped for the player.
#pragma once

#include "base/ref.h"

namespace kage {

class DropManager : public Tracked {
public:
    static Ref<DropManager> Instance() {
        static DropManager instance;
        return &instance;
    }

    void Init();
    void UnInit();
};

}  // namespace kage
