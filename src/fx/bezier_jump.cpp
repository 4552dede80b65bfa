/*
 * Evaluates the curve and moves the target there.
 */
#include "fx/bezier_jump.h"

#include "unit/base/i_unit_object.h"

namespace kage {

void BezierJump::DrawCurve(float t) {
    if (controlPoints.Count() <= 2 || !mTarget) return;
    mTarget->SetPosition(CalculateCubicBezierPoint(t, controlPoints[0], controlPoints[1], controlPoints[2]));
}

Vector3 BezierJump::CalculateCubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
    // At t = 0.5 the three weights are 0.25, 0.5 and 0.25.
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

}  // namespace kage
