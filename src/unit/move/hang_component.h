// Hangs a unit head down from a branch, and puts it down again.
#pragma once

#include "engine/core/component.h"

namespace kage {

class IUnitObject;

class HangComponent : public Component {
public:
    // Set by the unit base before it is initialised.
    Ref<IUnitObject> UnitObject;
    void Initialize();
    void StartHang();
    void StopHang();
    void Clear();
};

}  // namespace kage
