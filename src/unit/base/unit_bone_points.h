// Points of a unit's model found by bone name, at instantiation or on first use; a point that the model lacks is none.
#pragma once

#include "base/list.h"
#include "base/math.h"
#include "base/ref.h"

namespace kage {

class SceneTransform;

struct UnitBonePoints {
    // "Headpoint": where name plates and head effects sit.
    Ref<SceneTransform> HeadPoint;
    // HeadPoint's local position at instantiation; idle states and teardown put it back there.
    Vector3 HeadPointLocalPos;
    // The head bone's own point, for the head position while the unit sits.
    Ref<SceneTransform> ModelHeadPoint;
    // "Hitpoint": where projectiles aim and hits land.
    Ref<SceneTransform> HitPoint;
    // A big boss's ten hit points, in order.
    List<Ref<SceneTransform>> WorldBossHitPoint;
    // Right-hand carry and lift bones and the spine bone for an embraced partner, found on first use.
    Ref<SceneTransform> CarryPoint;
    Ref<SceneTransform> LiftPoint;
    Ref<SceneTransform> EmbracePoint;
    // "JumpZipoint": where a boss's damage numbers appear.
    Ref<SceneTransform> BossHurtPoint;
    // "Emit": where its projectiles start.
    Ref<SceneTransform> EmitTransform;
    // "TalkCameraPoint": the dialogue camera's focus.
    Ref<SceneTransform> TalkCameraPoint;
    // Where the camera looks for this unit: normally its own look-at point, replaced while embracing and by the local
    // player's look-at changes.
    Ref<SceneTransform> LookAtPoint;
    // The local position of the look-at point under the holder.
    Vector3 mDefaultLookAtPos{0, 1.2f, 0};
};

}  // namespace kage
