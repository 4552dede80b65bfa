// Hangs a unit head down from a tree and puts it down again.
#pragma once

#include "engine/core/component.h"

namespace kage {

class IUnitObject;

class HangComponent : public Component {
public:
    Ref<IUnitObject> UnitObject;
    void StartHang();
    // Puts the unit down at its mClimbingPos, facing mClimbingAngle.
    void StopHang();
};

}  // namespace kage
