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
    // An embraced unit is let go this far from its embracer, metres, at `kEmbraceEndTurns` from his facing: more than a
    // body's room between their centres (`MoveRules::kBodyRoom`), and first half-right ahead of him, 0.64 m in front
    // and as far aside, so that the one let go stands neither inside the one who held him nor straight before him in
    // the line along which the camera behind the holder looks, hidden by the holder's back.
    static constexpr float kEmbraceEndRoom = 0.9f;
    // The turns from the embracer's facing, to his right where positive, radians, in the order they are tried.
    NO_SCRIPT static constexpr float kEmbraceEndTurns[] = {0.7854f, -0.7854f, 1.5708f, -1.5708f,
                                                           2.3562f, -2.3562f, 3.1416f};
    // ... when the ground found there is walkable and within this height of the embracer, metres.
    static constexpr float kEmbraceEndClimb = 1;
    // The room, metres, that the place where he is let go keeps from the bodies about it over what a walk by hand
    // keeps, where some place about his holder has it: a mirror stops within an arrival's radius of its unit
    // (`MoveRules::kArrivalRadius`), so that a villager or another player may stand that much nearer on another screen.
    static constexpr float kEmbraceEndSlack = 0.3f;
    // A lifted object, or an NPC without a row, is put this far down, out of the scene.
    static constexpr float kPutAwayHeight = -1000;

    // Where an embraced unit is let go: the walkable point ahead, or the embracer's own position.
    static Vector3 EmbraceEndPosition(Vector3 embracer, bool walkable, Vector3 walkablePoint);
    // The same over the places about the embracer in turn, `kEmbraceEndRoom` off him at each of `kEmbraceEndTurns`
    // from `forward`: `walkableAt(probe)` gives the walkable point that the ground offers toward the probe, or none. A
    // point nearer than that, as where a wall stops the probe, is passed over; where no place gives one, the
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
