// The buffs of one unit.
#pragma once

#include "engine/core/component.h"

namespace kage {

class BuffComponent : public Component {
public:
    void ShowAllBuffEffect();
};

}  // namespace kage
