// Makes the colliders of its object a moving body, which raises contacts.
#pragma once

#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

// At each fixed step it moves by its velocity and is pushed out of whatever solid it overlaps. It has no mass, never
// turns, and pushes nothing else.
class Rigidbody final : public Component {
public:
    static constexpr float kGravity = -9.81f;

    // Only its transform moves it, and it passes through solids.
    SAVED bool isKinematic = false;
    SAVED bool useGravity = true;
    Vector3 velocity;

private:
    void OnEnabled() override;
};

}  // namespace kage
