// Motion of a unit's model played by code: shakes and death throws.
#pragma once

#include "base/math.h"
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
    // Throws a dying unit along a curve from `start` to `stop` at `speed`, unless the two are less than 0.5 m apart on
    // the ground.
    void PlayDeadMotion(Vector3 start, Vector3 stop, float speed);
    // Shakes the unit's model.
    void PlayAbilityAnimation(int index);
    // The will sound on the unit.
    void PlayAbilitySound();
};

}  // namespace kage
