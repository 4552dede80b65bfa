// The geometry and kinematics of the mover, over plain values.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/list.h"
#include "base/math.h"

namespace kage {

struct MoveRules {
    // A straight move has arrived when it has come within this many metres of its length, or past it.
    static constexpr float kArrivalRadius = 0.3f;
    // Moves at least this long get no intermediate section points.
    static constexpr float kLongestSectioned = 2000;

    // The height gained over `t` seconds from a vertical speed `v` under gravity `a`, and the speed afterwards.
    static float DistanceS(float v, float t, float a) { return v * t + 0.5f * a * t * t; }
    static float SpeedVt(float v, float t, float a) { return v + a * t; }

    static float Horizontal(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
    // How far `at` has come on the ground from `from` toward `to`, along that way: negative while it is still short of
    // `from`, and 0 where the two points coincide.
    static float Along(Vector3 from, Vector3 to, Vector3 at) {
        const float length = Horizontal(from, to);
        if (length <= 0) return 0;
        return ((at.x - from.x) * (to.x - from.x) + (at.z - from.z) * (to.z - from.z)) / length;
    }

    // Metres on the ground between the centres of two players who stand together without their bodies crossing: a
    // ninja is about 0.6 m across the shoulders, and his arms swing out a little as he comes to a stop.
    static constexpr float kBodyRoom = 0.8f;
    // The offset (x, z) from a body's centre lengthened to `room` metres where it is shorter, its direction kept; an
    // offset of no length has none and points along `fallback`, which must not be of no length either.
    static Vector2 ClearOfBody(Vector2 offset, float room, Vector2 fallback) {
        constexpr float kNoLength = 1e-4f;
        const float length = offset.Magnitude();
        if (length >= room) return offset;
        const Vector2 along = length > kNoLength ? offset : fallback;
        return along * (room / along.Magnitude());
    }
    static bool HasArrived(float travelled, float length) {
        return travelled > length || std::abs(travelled - length) < kArrivalRadius;
    }
    // Walks `length` metres on the ground plane from `from` toward `points[index]`, and on along the points past each
    // that it reaches, so that a long step of a slow frame turns the corners and section points it passes rather than
    // overshooting them; `index` becomes that of the point headed for next (the count once all are reached). The
    // height stays `from`'s.
    static Vector3 AlongPoints(const List<Vector3>& points, int& index, Vector3 from, float length) {
        Vector3 at = from;
        while (length > 0 && index < points.Count()) {
            const Vector3 next{points[index].x, at.y, points[index].z};
            const float gap = Horizontal(at, next);
            if (gap > length) return at + (next - at) * (length / gap);
            at = next;
            length -= gap;
            ++index;
        }
        return at;
    }
    // A walking step reaches down for the ground by gravity's fall over its frame, but over no more of a slow frame
    // than this: otherwise a client that draws 4 frames a second would walk down a ledge of 7 m in one step where one
    // that draws 30 falls from it.
    static constexpr float kLongestReachingFrame = 1.0f / 30;
    // How far a walking step of `length` metres goes down (negative) for the ground, under `gravity` over `seconds`:
    // at least as far as a slope of `slopeLimit` degrees drops over the step, so that the long step of a slow frame
    // keeps to the ground down a slope that it can walk.
    static float WalkReach(float gravity, float seconds, float length, float slopeLimit) {
        const float fall = gravity * std::min(seconds, kLongestReachingFrame);
        if (fall >= 0) return fall;
        return std::min(fall, -length * std::tan(slopeLimit * Math::kDegToRad));
    }
    // How many controller moves of equal time a walking step of `seconds` takes: none is longer than the frame that
    // reaches down, so that a slow frame steps up, slides and leaves the ground where frames of 30 a second would.
    // The controller checks a step-up only where its move ends, so one long move would walk over a low wall that
    // it cannot climb.
    static int WalkPieces(float seconds) {
        // The allowance keeps a frame of exactly the longest in one piece, whatever its rounding.
        constexpr float kAllowance = 1e-3f;
        return std::max(1, static_cast<int>(std::ceil(seconds / kLongestReachingFrame - kAllowance)));
    }
    // The yaw in degrees, about y, that faces along (dx, dz).
    static float YawTowards(float dx, float dz) { return 90 - std::atan2(dz, dx) * Math::kRadToDeg; }

    // The section points from `start` to `end`: both ends, and with a controller the points 1 m apart between them,
    // put on the ground by `groundHeight` (asked of a point 0.5 m above the ground's guess). The list is reused.
    template <class GroundHeight>
    static void SectionPoints(List<Vector3>& points, Vector3 start, Vector3 end, float sumDistance, bool sectioned,
                              GroundHeight groundHeight) {
        points.Clear();
        points.Add(start);
        if (sectioned) {
            const Vector3 direction = (end - start).Normalized();
            const float unit = direction.Magnitude() > 0.5f ? 1.0f : 0.0f;
            float travelled = unit;
            Vector3 probe = start + direction;
            while (travelled > 0.9f && sumDistance - travelled > 0.1f && sumDistance - travelled < kLongestSectioned) {
                points.Add({probe.x, groundHeight(probe), probe.z});
                probe += direction;
                travelled += unit;
            }
        }
        points.Add(end);
    }

    // Where a jump will be after `spendTime` seconds, in sub-steps of `substep`: each sub-step adds `frameTime` of
    // travel along `heading` (when the stick moves it), which the server's timing relies on. The ground is not asked.
    static Vector3 PredictJump(Vector3 from, float spendTime, float jumpSpeed, float gravity, float flySpeed,
                               std::optional<Vector3> heading, float frameTime, float substep) {
        Vector3 p = from;
        while (spendTime > 0) {
            const float dt = std::min(substep, spendTime);
            spendTime -= dt;
            if (heading) p += *heading * (frameTime * flySpeed);
            p.y += DistanceS(jumpSpeed, dt, gravity);
            jumpSpeed = SpeedVt(jumpSpeed, dt, gravity);
        }
        return p;
    }
};

}  // namespace kage
