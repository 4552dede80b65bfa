// The cells that are blocked for a time.
#pragma once

#include "base/ref.h"

namespace kage {

class DynamicWalkableManager : public Tracked {
public:
    static Ref<DynamicWalkableManager> Instance() {
        static DynamicWalkableManager instance;
        return &instance;
    }

    void Clear();
};

}  // namespace kage
