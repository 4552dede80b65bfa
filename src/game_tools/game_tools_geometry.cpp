/*
 * Answers whether points lie inside flat or solid shapes, and builds curves and random paths.
 * Borders count as inside in the circle, ring, ball, rectangle and sector tests. The two path
 * methods share one builder and differ only in the scatter function they pass, which either moves
 * points on all axes or leaves the height alone.
 */
#include "engine/core/random.h"
#include "engine/core/scene_transform.h"
#include "game_tools/game_tools.h"

namespace kage {
namespace {

Shared<List<Vector3>> RandomPath(Vector3 start, Vector3 end, int steps, float offset, Vector3 (*scatter)(float)) {
    // One list serves every path, so the next call overwrites the result of the last. A caller
    // that keeps a path must copy it.
    static const auto path = MakeShared<List<Vector3>>();
    path->Clear();
    // Equal ends give an empty list, not a list of one point.
    if (start == end) return path;

    path->Add(start);
    for (int step = 1; step < steps; ++step) {
        // With 4 steps the scattered points lie near 1/4, 1/2 and 3/4, which makes five points
        // with the two exact ends. With 1 step or fewer the loop is skipped, so steps of 0 never
        // divides.
        path->Add(start + (end - start) / static_cast<float>(steps) * static_cast<float>(step) + scatter(offset));
    }
    path->Add(end);
    return path;
}

}  // namespace

bool GameTools::InCircle(Vector2 circleCenter, float radius, Vector2 point) {
    return Vector2::Distance(circleCenter, point) <= radius;
}

bool GameTools::InRing(Vector2 enter, float radius1, float radius2, Vector2 point) {
    const float distance = Vector2::Distance(enter, point);
    return radius1 >= 0 && radius1 <= distance && distance <= radius2;
}

bool GameTools::InBall(Vector3 center, float radius, Vector3 point) {
    return Vector3::Distance(center, point) <= radius;
}

bool GameTools::InRect(Vector2 p, Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4) {
    // The corners must go round the shape in order. A point between two opposite sides has the
    // same sign against both: for the square (0,0), (0,2), (2,2), (2,0), the point (1,1) gives -2
    // and -2, but (3,1) gives -6 and 2 and is outside.
    return GetCross(p1, p2, p) * GetCross(p3, p4, p) >= 0 && GetCross(p2, p3, p) * GetCross(p4, p1, p) >= 0;
}

bool GameTools::InSector(Vector3 pos, Vector3 forward, float radius, float degree, Ref<SceneTransform> otherT) {
    const Vector3 target = otherT->Position();
    // The angle is the full opening, so 90 reaches 45 to either side of forward.
    return InBall(pos, radius, target) && Vector3::Angle(forward, target - pos) <= degree * 0.5f;
}

bool GameTools::InSector2D(Vector3 pos, Vector3 forward, float radius, float degree, Ref<SceneTransform> otherT) {
    // Lifts the centre to the target's height, so a difference in height adds nothing to the
    // distance.
    return InSector({pos.x, otherT->Position().y, pos.z}, forward, radius, degree, otherT);
}

float GameTools::GetCross(Vector2 p1, Vector2 p2, Vector2 p) {
    return (p2.x - p1.x) * (p.y - p1.y) - (p2.y - p1.y) * (p.x - p1.x);
}

bool GameTools::PointOnVectorLeft(Vector3 srcVector, Vector3 point) {
    return Vector3::Dot(srcVector, {point.x, srcVector.y, point.z}) < 0;
}

Vector3 GameTools::RotateRound(Vector3 vec, Vector3 axis, float angle) {
    return Quaternion::AngleAxis(angle, axis) * vec;
}

Vector3 GameTools::CalculateCubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
    const float u = 1 - t;
    // A quadratic curve: it starts at p0, ends at p2 and is only drawn towards p1, which weighs
    // one half at t = 0.5.
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

Vector3 GameTools::GetRandomVector3(float offset) {
    return {Random::Range(-offset, offset), Random::Range(-offset, offset), Random::Range(-offset, offset)};
}

Vector3 GameTools::GetRandomVector3Locky(float offset) {
    return {Random::Range(-offset, offset), 0, Random::Range(-offset, offset)};
}

Shared<List<Vector3>> GameTools::GetRandomPathBetween2Points(Vector3 start, Vector3 end, int step, float offset) {
    return RandomPath(start, end, step, offset, &GetRandomVector3);
}

Shared<List<Vector3>> GameTools::GetRandomLockYPathBetween2Points(Vector3 start, Vector3 end, int step, float offset) {
    return RandomPath(start, end, step, offset, &GetRandomVector3Locky);
}

}  // namespace kage
