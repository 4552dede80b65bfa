// The tool in a gathering unit's hand.
#pragma once

#include "engine/core/component.h"

namespace kage {

class IUnitObject;

class LiveComponent : public Component {
public:
    // Set by the unit base before it is initialised.
    Ref<IUnitObject> UnitObject;
    void Init();
    void Clear();
};

}  // namespace kage
