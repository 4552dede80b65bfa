// Idle copies of the interface's effects.
#pragma once

namespace kage {

class UIEffectPool {
public:
    static void Clear();
};

}  // namespace kage
