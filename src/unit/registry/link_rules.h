// The rules of where linked units end up, over plain values.
#pragma once

#include <functional>
#include <optional>

#include "base/math.h"
#include "base/shared.h"

namespace kage {

class IUnitObject;
struct ChangeRoleData;

struct LinkRules {
    // An embraced unit is let go this far in front of its embracer, metres: a body's room between their centres
    // (`MoveRules::kBodyRoom`), so that the one let go does not stand inside the one who held him.
    static constexpr float kEmbraceEndAhead = 0.8f;
    // ... when the ground found there is walkable and within this height of the embracer, metres.
    static constexpr float kEmbraceEndClimb = 1;
    // A lifted object, or an NPC without a row, is put this far down, out of the scene.
    static constexpr float kPutAwayHeight = -1000;

    // Where an embraced unit is let go: the walkable point ahead, or the embracer's own position.
    static Vector3 EmbraceEndPosition(Vector3 embracer, bool walkable, Vector3 walkablePoint);
    // The same over the sides of the embracer in turn, ahead, right, left and behind, each a body's room off along
    // `forward`: `walkableAt(probe)` gives the walkable point that the ground offers toward the probe, or none. A
    // point nearer than that room, as where a wall stops the probe, is passed over; where no side gives one, the
    // embracer's own position.
    NO_SCRIPT static Vector3 EmbraceEndPosition(Vector3 embracer, Vector3 forward,
                                                const std::function<std::optional<Vector3>(Vector3 probe)>& walkableAt);
    // Where a carried object is put down: on the ground below it, or out of the scene for a lifted object or one
    // without a row (carryType -1).
    static Vector3 CarryEndPosition(Vector3 at, int carryType, float groundHeight);
    // The transformation row of a carrier's model id, none when it has none.
    static Shared<ChangeRoleData> CarrierRow(const IUnitObject& carrier);
};

}  // namespace kage
