// Another player's unit.
#pragma once

#include "unit/base/i_unit_object.h"

namespace kage {

class PlayerObject : public IUnitObject {
public:
    // False loads the player's own model again at once; true switches it to the placeholder a little later.
    void SetEmptyRes(bool empty);
    // Refreshes the chase mark over the player.
    void SetChaseHud();

    // The lock-on marker over the player, none until loaded, and its rest position under the unit.
    PROPERTY Ref<SceneObject> TargetEffect() const { return mTargetEffect; }
    PROPERTY Vector3 TargetOffset() const { return mTargetOffset; }

private:
    Ref<SceneObject> mTargetEffect;
    Vector3 mTargetOffset;
};

}  // namespace kage
