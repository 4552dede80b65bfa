// The buffs of one unit.
#pragma once

#include "engine/core/component.h"

namespace kage {

class BuffComponent : public Component {
public:
    void ShowAllBuffEffect();
    // The index of a buff of that type, or -1.
    int HasBuff(int type) const;
};

}  // namespace kage
