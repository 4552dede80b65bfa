// Bends a chain of bones, on top of their animation, so that something held at its end points at a spot.
#pragma once

#include "base/list.h"
#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

struct AimBone {
    SAVED Ref<SceneTransform> transform;
    // How readily it turns, from 0 to 1.
    SAVED float weight = 1;
};

// It solves after every OnLateFrame, where the aim point is usually set.
class AimSolver final : public Component {
public:
    NO_SCRIPT void Solve();

    // From the hips outwards.
    SAVED List<AimBone> bones;
    // What is aimed, and the direction in its own space that is to point at the spot.
    SAVED Ref<SceneTransform> aimed;
    SAVED Vector3 axis{0, 0, 1};
    // While there is one, the aim point follows it.
    SAVED Ref<SceneTransform> target;
    SAVED Vector3 aimPoint;
    // From the animated direction at 0 to the aim point at 1.
    SAVED float weight = 1;

private:
    // A bone's local rotation before and after the last solve.
    struct Bend {
        Ref<SceneTransform> bone;
        Quaternion before;
        Quaternion after;
    };

    void OnEnabled() override;
    void OnDisabled() override { Straighten(); }

    void Straighten();

    List<Bend> mBends;
};

}  // namespace kage
