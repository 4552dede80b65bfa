// The six planes around what a projection shows.
#pragma once

#include <array>

#include "base/math.h"

namespace kage {

class Frustum {
public:
    explicit Frustum(const Matrix4x4& worldToClip) {
        for (int axis = 0; axis < 3; ++axis) {
            mPlanes[axis * 2] = worldToClip.GetRow(3) + worldToClip.GetRow(axis);
            mPlanes[axis * 2 + 1] = worldToClip.GetRow(3) - worldToClip.GetRow(axis);
        }
    }

    // May be true of a box that lies just outside a corner.
    bool Touches(const Bounds& box) const {
        for (const Vector4& plane : mPlanes) {
            const float reach = Vector3::Dot({std::abs(plane.x), std::abs(plane.y), std::abs(plane.z)}, box.extents);
            if (!(Vector3::Dot(plane.XYZ(), box.center) + plane.w + reach >= 0)) return false;
        }
        return true;
    }

private:
    // They face inwards.
    std::array<Vector4, 6> mPlanes;
};

}  // namespace kage
