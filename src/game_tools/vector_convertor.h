// Between positions and the ground plane.
#pragma once

#include "base/math.h"

namespace kage {

class VectorConvertor {
public:
    static Vector3 xzConvert(float p1, float p2) { return {p1, 0, p2}; }
    static Vector2 xzConvert(Vector3 p) { return p.XZ(); }
};

}  // namespace kage
