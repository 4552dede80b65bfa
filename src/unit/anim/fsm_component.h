// The logical state of a unit: idle, running, hurt, in a skill and the like.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace kage {

class FSMComponent : public Component {
public:
    std::string GetCurrentState() const;
};

}  // namespace kage
