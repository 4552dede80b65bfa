// The models of a unit's weapon costume, fitted onto the bones of its model: taken from the pool by path or loaded,
// and given back to the pool when taken off. The unit base owns one per unit and hands it each new model.
#pragma once

#include <cstdint>
#include <memory>

#include "base/list.h"
#include "base/ref.h"
#include "base/shared.h"

namespace kage {

class Any;
class IUnitObject;
class SceneObject;
class SceneTransform;
struct FashionWeaponItem;

class WeaponAwatar : public std::enable_shared_from_this<WeaponAwatar> {
public:
    explicit WeaponAwatar(Ref<IUnitObject> unit);

    // Remembers the model and the job, and puts on a weapon that was waiting for them.
    void SetModel(Ref<SceneObject> model, int job);
    // Takes off the weapon worn and puts on the weapon costume; a negative id only takes off.
    void PutOnSingleWeapon(int weaponID);
    // Hangs a weapon model on the bone of the row's path at `index`, or gives it back without that bone.
    void PutOnWeapon(Ref<SceneObject> go, Shared<FashionWeaponItem> item, int index);
    // The answer to a load of PutOnSingleWeapon: the user object holds the path, the row and the index.
    NO_SCRIPT void OnLoadWeaponComplete(const Any& asset, const Any& args);
    // Only takes off the weapon worn.
    void PutOffSingleWeapon(int weaponID);
    void RemoveWeapon(int weaponID);
    Ref<SceneTransform> FindWeaponBone(std::string_view boneName) const;
    // Gives back whatever hangs on the bones of every weapon costume of the job.
    void ClearWeapon();
    void Destroy();

    // The weapon-costume id worn, -1 for none.
    int CurrentWeapon = -1;
    Ref<SceneObject> mModel;
    uint8_t mJob = 0;
    Ref<IUnitObject> mOwner;

private:
    // Grows with every fitting and taking off, so that a model that arrives for an earlier one goes back to the pool.
    uint32_t mFitting = 0;
};

}  // namespace kage
