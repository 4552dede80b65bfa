// Places a unit on a quadratic Bezier curve of three control points, at a parameter that its owner advances.
#pragma once

#include "base/list.h"
#include "base/math.h"
#include "base/ref.h"

namespace kage {

class IUnitObject;

class BezierJump {
public:
    // Only the first three count.
    List<Vector3> controlPoints;
    Ref<IUnitObject> mTarget;

    // `t` is not clamped. Nothing without three points or a unit.
    void DrawCurve(float t);
    // (1 - t)^2 p0 + 2 (1 - t) t p1 + t^2 p2: quadratic, whatever its name says, which scripts call it by.
    static Vector3 CalculateCubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2);
};

}  // namespace kage
