// The weapon models of one unit, put on at its job's weapon points.
#pragma once

#include "base/ref.h"

namespace kage {

class IUnitObject;
class SceneObject;

class WeaponAwatar {
public:
    explicit WeaponAwatar(Ref<IUnitObject> unit);

    // Remembers the model and the job, and puts on a weapon that was waiting for them.
    void SetModel(Ref<SceneObject> model, int job);
    // Returns every weapon model at the job's weapon points to the model pool.
    void ClearWeapon();
    // Takes off the weapon worn and puts on the weapon fashion; a negative id only takes off.
    void PutOnSingleWeapon(int weaponId);
};

}  // namespace kage
