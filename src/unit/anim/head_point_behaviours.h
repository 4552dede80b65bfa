// Behaviours that controllers attach to states in which the head moves far from its rest: the head point, where the
// name plate and combat numbers hang, follows the animated head bone, and for a unit thrown into the air the lock-on
// marker follows its body. Heights are local: a bone's local height is copied into the point's own local frame.
#pragma once

#include "base/math.h"
#include "unit/anim/unit_state_behaviours.h"

namespace kage {

class SceneTransform;

// Looks the head bone up again at every entry, and leaves the head point where the last update put it.
class AttackHeadPointController : public UnitStateBehaviour {
public:
    void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;

    Ref<SceneTransform> HeadBip;
};

class HeadPointController : public UnitStateBehaviour {
public:
    void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;

    Ref<SceneTransform> HeadBip;
};

// Follows the bone across the ground too.
class HUDXYZController : public UnitStateBehaviour {
public:
    void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;

    Ref<SceneTransform> HeadBip;
};

class GetFlyHeadPointController : public UnitStateBehaviour {
public:
    void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;

    Ref<SceneTransform> HeadBip;
    // The upper spine, which the marker follows.
    Ref<SceneTransform> TargetBip;
    // The marker's rest position.
    Vector3 TargetOffset;
    Ref<SceneObject> TargetEffect;
};

// Keeps a player's ground shadow under it, shrinking with the height, through a jump.
class JumpShadowController : public StateBehaviour {
public:
    void OnStateUpdate(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
};

}  // namespace kage
