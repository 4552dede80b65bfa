// Holds a unit's current logical state.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace kage {

class FSMComponent : public Component {
public:
    bool InState(std::string_view name) const;
};

}  // namespace kage
