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
    // Finds the weapon bone root of the model again.
    void ChangeWeapon();
    // Hides the enchantment effect while `show` is true, and shows it while it is false.
    void SetFMEffectShow(bool show);
    // Builds the enhancement and star effects again from the unit's properties.
    void SetWeaponFM();
};

}  // namespace kage
