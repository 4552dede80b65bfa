// Plays a unit's named actions on its model's animator.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace kage {

class IUnitObject;

class AnimatorComponent : public Component {
public:
    // Set by the unit base before it is initialised.
    Ref<IUnitObject> UnitObject;
    void Init();
    void OnUpdate();
    void Clear();
    // Restarts the state with `replay` when it is current already.
    void ForcePlayAction(std::string actionName, bool replay = true, bool roledead = false, int layer = 0);
};

}  // namespace kage
