// Shows the parts of an effect after a while.
#pragma once

#include "engine/core/component.h"

namespace kage {

class NcDelay : public Component {
public:
    void ResetDelay();
};

}  // namespace kage
