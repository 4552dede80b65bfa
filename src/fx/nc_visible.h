// Hides its effect after a while.
#pragma once

#include "engine/core/component.h"

namespace kage {

class NcVisible : public Component {
public:
    // A replay from the pool shows it again.
    SAVED bool mPoolShow = true;
};

}  // namespace kage
