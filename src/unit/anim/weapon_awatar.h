// The weapon models that a unit's model carries.
#pragma once

#include "base/ref.h"

namespace kage {

class IUnitObject;
class SceneObject;

class WeaponAwatar {
public:
    explicit WeaponAwatar(Ref<IUnitObject> unit) : mUnit(unit) {}

    // Remembers the model and job, and puts on a weapon that was waiting for them.
    void SetModel(Ref<SceneObject> model, int job);
    // Returns every weapon at the job's weapon points of the model to the model pool.
    void ClearWeapon();
    // Takes off the weapon worn and puts on the weapon fashion; a negative id only takes off.
    void PutOnSingleWeapon(int weaponId);

private:
    Ref<IUnitObject> mUnit;
};

}  // namespace kage
