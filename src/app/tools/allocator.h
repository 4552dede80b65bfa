// Makes vectors and colours for scripts. Compiled code constructs these, and its containers, directly.
#pragma once

#include "base/math.h"

namespace kage {

class Allocator {
public:
    static Vector2 CreateVector2(float x = 0, float y = 0) { return {x, y}; }
    static Vector3 CreateVector3(float x = 0, float y = 0, float z = 0) { return {x, y, z}; }
    static Vector4 CreateVector4(float x = 0, float y = 0, float z = 0, float w = 0) { return {x, y, z, w}; }
    static Color CreateColor() { return Color::Clear(); }
    static Color CreateColor(float r, float g, float b, float a = 1) { return {r, g, b, a}; }
};

}  // namespace kage
