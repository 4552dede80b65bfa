// Holds a unit's current logical state.
#pragma once

#include "engine/core/component.h"

namespace kage {

class IUnitObject;

class FSMComponent : public Component {
public:
    // Set by the unit base before it is initialised.
    Ref<IUnitObject> UnitObject;
    void Init();
    void OnUpdate();
    void Clear();
};

}  // namespace kage
