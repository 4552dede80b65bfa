// Shows the weapon of a unit.
#pragma once

#include "engine/core/component.h"

namespace kage {

class WeaponComponent : public Component {
public:
    // -1 without a fashion.
    int64_t GetWeaponFmId() const;
};

}  // namespace kage
