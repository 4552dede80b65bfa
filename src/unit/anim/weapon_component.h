// Shows the weapon of a unit.
#pragma once

#include "engine/core/component.h"

namespace kage {

class IUnitObject;

class WeaponComponent : public Component {
public:
    // Set by the unit base before it is initialised.
    Ref<IUnitObject> UnitObject;
    void Init();
    void Clear();
    // -1 without a fashion.
    int64_t GetWeaponFmId() const;
};

}  // namespace kage
