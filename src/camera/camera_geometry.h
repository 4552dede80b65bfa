// The camera's geometry as functions of values: placement, pitch windows, the lock-on framing and the boss's reach.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "base/math.h"

namespace kage {

// The camera's turn, the glide after a change of mode, the turn to follow after the birth glide and a drag's turn were
// tuned as steps of a frame at this rate, and a longer frame takes the steps that this rate's frames take in its time.
// Taken as they stood, the glides kept a short frame's step and fell behind a running player by as much more as the
// frame was longer (at ten frames a second he ran into the lens), and the turn outran the curve.
constexpr float kTunedFrameSeconds = 1.0f / 30;

// The share of the way that `share` a frame at the tuned rate covers in `seconds`.
inline float ShareIn(float share, float seconds) {
    if (share >= 1) return 1;
    if (share <= 0) return 0;
    return 1 - std::pow(1 - share, seconds / kTunedFrameSeconds);
}

// The camera stands behind the followed point along the view: `offsetZ` is negative behind it, per unit of `scale`.
inline Vector3 PlaceCamera(Vector3 followed, Quaternion rotation, float offsetZ, float scale) {
    return followed + rotation * Vector3::Forward() * (offsetZ * scale);
}

// How far the corners of the near plane reach from the lens, for a vertical field of view in degrees and a width
// over height: a lens that stands nearer a wall than this shows the wall's inside over part of the picture.
inline float NearPlaneReach(float nearClip, float fieldOfView, float aspect) {
    const float halfHeight = nearClip * std::tan(Math::kDegToRad * fieldOfView / 2);
    const float halfWidth = halfHeight * aspect;
    return std::sqrt(nearClip * nearClip + halfHeight * halfHeight + halfWidth * halfWidth);
}

// The corners of the near plane of a lens at `lens` turned by `rotation`, for a vertical field of view in degrees and
// a width over height: what lies nearer the lens than them, beside its axis, fills an edge of the picture.
inline std::array<Vector3, 4> NearPlaneCorners(Vector3 lens, Quaternion rotation, float nearClip, float fieldOfView,
                                               float aspect) {
    const float halfHeight = nearClip * std::tan(Math::kDegToRad * fieldOfView / 2);
    const float halfWidth = halfHeight * aspect;
    std::array<Vector3, 4> corners;
    int index = 0;
    for (const float x : {-halfWidth, halfWidth}) {
        for (const float y : {-halfHeight, halfHeight}) corners[index++] = lens + rotation * Vector3{x, y, nearClip};
    }
    return corners;
}

// Whether `point` stands within the picture of a lens at `lens` turned by `rotation`, for a vertical field of view in
// degrees and a width over height; with `within` below 1, within that share of the picture about its middle.
inline bool InPicture(Vector3 lens, Quaternion rotation, Vector3 point, float fieldOfView, float aspect,
                      float within = 1) {
    const Vector3 seen = Quaternion::Inverse(rotation) * (point - lens);
    const float up = std::tan(Math::kDegToRad * fieldOfView / 2) * within;
    return seen.z > 0 && std::abs(seen.y) < seen.z * up && std::abs(seen.x) < seen.z * up * aspect;
}

// The rays along the picture's four edges and through its four corners, as directions of a lens turned by `rotation`
// that reach one unit ahead of it, for a vertical field of view in degrees and a width over height: what they meet
// close before the lens fills that edge of the picture.
inline std::array<Vector3, 8> PictureEdgeRays(Quaternion rotation, float fieldOfView, float aspect) {
    const float up = std::tan(Math::kDegToRad * fieldOfView / 2);
    const float across = up * aspect;
    std::array<Vector3, 8> rays;
    int index = 0;
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
        for (const float y : {-1.0f, 0.0f, 1.0f}) {
            if (x != 0 || y != 0) rays[index++] = rotation * Vector3{x * across, y * up, 1};
        }
    }
    return rays;
}

// How far along the line from the followed point, which runs along `direction` (of unit length) and meets a face of
// the given `normal` at `along`, the lens stands off that face: by `clearance` measured across the face, so that a
// wall that the line meets at a slant does not leave the lens a hand's breadth beside it, with the wall over a side of
// the picture and the near plane in it. Along the line that is `clearance` divided by the slant's cosine; the slant
// alone never brings the lens nearer than `nearest`, as for a wall that the line grazes or the player stands against,
// where no place on the line stands that far off it. A face met square gives `along - clearance`. Never beyond the
// followed point: never below 0.
inline float StandOffFace(float along, Vector3 direction, Vector3 normal, float clearance, float nearest) {
    const float square = along - clearance;
    const float facing = -Vector3::Dot(direction, normal);
    const float stand = facing <= 0 ? square : std::max(along - clearance / facing, std::min(square, nearest));
    return std::max(stand, 0.0f);
}

// How far along the line of sight from the followed point the camera stands while the player walks, where what the
// line met would stand it at `stands`, nearer than `within`, where his body fills the picture and the camera rises
// over him instead. Two lines beside the line of sight, one to either side of it across the view, reach `beside` (the
// nearer of the two) before they meet anything: the room beside the line, not the line alone, says how near the
// camera comes. A wall about him, which the lines beside meet as near, keeps it at `stands`; a thing as thin as a
// trunk or a post, which they pass, crosses the line only for a moment as he walks by, and the camera looks past it,
// `clearance` before what the lines beside meet, up to `ideal`, its place without obstacles.
inline float StandPastThin(float stands, float ideal, float within, float beside, float clearance) {
    if (stands >= within) return stands;
    return std::max(stands, std::min(ideal, beside - clearance));
}

// How far the lens moves to its right (negative: to its left) to stand `clearance` off what stands beside it, where
// rays from it across the view, twice that long, meet something to its right at `right` and to its left at `left`
// (their length where they meet nothing). Between two things nearer each other than twice that, as in a narrow lane,
// it stands midway; otherwise it moves off the nearer by what it lacks, which leaves the other as far off.
inline float SideShift(float right, float left, float clearance) {
    if (right + left < 2 * clearance) return (right - left) / 2;
    if (right < clearance) return right - clearance;
    if (left < clearance) return clearance - left;
    return 0;
}

// The free 3D camera never pitches into the bands from 60 to 180 and from 250 to 330 degrees.
inline float ClampFreePitch(float pitch) {
    if (pitch >= 60 && pitch < 180) return 60;
    if (pitch >= 250 && pitch < 330) return 330;
    return pitch;
}

// `mask` with the bit of `layer` set or cleared; a layer that is not one (such as an unknown name's -1) changes
// nothing.
inline int WithLayer(int mask, int layer, bool show) {
    if (layer < 0 || layer >= 32) return mask;
    const int bit = static_cast<int>(1u << layer);
    return show ? mask | bit : mask & ~bit;
}

// How near the player may come to a colliding boss, by its radius code.
inline float BossBlockingDistance(uint8_t radiusCode) {
    switch (radiusCode) {
        case 1:
            return 1.5f;
        case 2:
            return 2;
        default:
            return 1;
    }
}

struct LockOnFraming {
    float distanceWeight = 1.5f;
    float distanceMin = 1;
    float distanceMax = 6;
    float heightMax = 1;
};

// Behind the player on the line from the boss through the player, farther as the two stand apart, and never higher
// than `heightMax` above the player's unit at `playerY`. `player` and `boss` are the framed points.
inline Vector3 FrameLockOn(Vector3 player, Vector3 boss, float playerY, const LockOnFraming& framing) {
    const Vector3 away = (player - boss).Normalized();
    const float apart = Vector3::Distance(player, boss);
    // The lower bound wins over the upper.
    const float distance = std::max(std::min(apart / framing.distanceWeight, framing.distanceMax), framing.distanceMin);
    Vector3 placed = player + away * distance;
    placed.y = std::min(placed.y, playerY + framing.heightMax);
    return placed;
}

// Yaw still pending from a swipe, applied at most `most` degrees a frame in the swipe's direction. Returns the yaw
// applied and leaves the rest in `pending`.
inline float TakePendingYaw(float& pending, bool toRight, float most) {
    float step = 0;
    if (toRight && pending > 0) step = std::min(pending, most);
    if (!toRight && pending < 0) step = std::max(pending, -most);
    pending -= step;
    return step;
}

}  // namespace kage
