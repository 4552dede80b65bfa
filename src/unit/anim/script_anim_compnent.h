// Motion of a unit's model played by code: shakes and death throws.
#pragma once

#include "engine/core/component.h"

namespace kage {

class IUnitObject;

class ScriptAnimCompnent : public Component {
public:
    // Set by the unit base before it is initialised.
    Ref<IUnitObject> UnitObject;
    void Init();
    void OnUpdate();
    void Clear();
};

}  // namespace kage
