// An upright capsule that walks: it slides along what it hits and climbs steps.
#pragma once

#include "base/math.h"
#include "engine/physics/collider.h"

namespace kage {

// Where a move touched something. They add up: 5 is a wall while on the ground.
struct CollisionFlags {
    static constexpr int None = 0;
    static constexpr int Sides = 1;
    static constexpr int Above = 2;
    static constexpr int Below = 4;
};

// Only Move collides; writing the transform's position teleports it. The colliders of its own object, and of those
// below it, are never in its way.
class CharacterController final : public Capsule {
public:
    // Moves it at once, tells the object's ContactReceivers what it hit, and returns the CollisionFlags. It has no
    // gravity of its own. While it is disabled, nothing happens.
    int Move(Vector3 motion);

    // Of the last move.
    PROPERTY int Flags() const { return mFlags; }
    PROPERTY bool IsGrounded() const { return (mFlags & CollisionFlags::Below) != 0; }

    NO_SCRIPT ColliderShape Shape() const override;

    // The layers whose colliders it walks through, though its own layer meets them. None at first.
    NO_SCRIPT int PassedLayers() const { return mPassedLayers; }
    NO_SCRIPT void SetPassedLayers(int mask) { mPassedLayers = mask; }

    // The highest ledge that it walks onto.
    SAVED float stepOffset = 0.3f;
    // In degrees. Anything steeper is a wall.
    SAVED float slopeLimit = 45;
    // The gap that it keeps to everything.
    SAVED float skinWidth = 0.08f;
    // Shorter moves are ignored.
    SAVED float minMoveDistance = 0;

private:
    void OnEnabled() override;

    int mFlags = CollisionFlags::None;
    int mPassedLayers = 0;
};

}  // namespace kage
