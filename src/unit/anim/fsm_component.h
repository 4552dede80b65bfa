// Holds a unit's current logical state.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace kage {

class IUnitObject;

class FSMComponent : public Component {
public:
    Ref<IUnitObject> UnitObject;
    void EnterState(std::string name);
    bool InState(std::string_view name) const;
};

}  // namespace kage
