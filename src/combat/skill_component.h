// The skills of one unit: its current skill and the steps that play it.
#pragma once

#include "engine/core/component.h"

namespace kage {

class IUnitObject;

class SkillComponent : public Component {
public:
    // Set by the unit base before it is initialised.
    Ref<IUnitObject> UnitObject;
    void Init();
    void OnUpdate();
    void Clear();
};

}  // namespace kage
