// A server NPC or monster, and the base of the NPC kinds.
#pragma once

#include <string>

#include "unit/base/i_unit_object.h"

namespace kage {

class NpcObject : public IUnitObject {
public:
    // Plays the named state on the model's animator, when the model and its controller exist.
    void PlayAction(const std::string& animName);
    // Its shadow disc, or none.
    Ref<SceneObject> CircleShadow;
    // Where its last move, drag or motion from the server went.
    Vector3 TargetDest;

    // Gives its seal effects back to the pool.
    void ClearSealEffect();
    // Gives the plate back to the plate pool; the unit then has none.
    void FreeHUD() override;
    // The lock-on marker, none until loaded, and its rest position under the unit.
    PROPERTY Ref<SceneObject> TargetEffect() const { return mTargetEffect; }
    PROPERTY Vector3 TargetOffset() const { return mTargetOffset; }
    // Whether the marker may show while the NPC is the locked target.
    PROPERTY bool TargetEffectShow() const { return mTargetEffectShow; }
    void SetTargetEffectShow(bool show);

private:
    Ref<SceneObject> mTargetEffect;
    bool mTargetEffectShow = true;
    Vector3 mTargetOffset;
};

}  // namespace kage
