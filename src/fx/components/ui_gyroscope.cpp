#include "fx/components/ui_gyroscope.h"

#include "engine/core/input.h"
#include "engine/core/scene_transform.h"

namespace kage {
namespace {

// One axis: the coordinate moved against the tilt (or with it), within the box.
float Follow(float coordinate, float reading, float last, float max, float min, float section, float& mean,
             bool reverse) {
    if (section != 0) mean = (max - min) / section;
    const float delta = (reading - last) * mean;
    return UIGyroscope::Tool(reverse ? coordinate + delta : coordinate - delta, max, min);
}

}  // namespace

float UIGyroscope::Tool(float origin, float max, float min) {
    if (origin >= max) return max;
    if (origin <= min) return min;
    return origin;
}

// The device reports its tilt all along; there is no switch to throw.
void UIGyroscope::OnFirstFrame() {}

void UIGyroscope::OnFrame() {
    const Vector3 gravity = Input::Gravity();
    const float gx = Math::Clamp(gravity.x, -1.0f, 1.0f);
    const float gy = Math::Clamp(gravity.y, -1.0f, 1.0f);
    const Vector3 at = Transform()->LocalPosition();
    const float x = Follow(at.x, gx, lastAttitude.x, maxX, minX, sectionX, meanX, isReverseX);
    const float y = Follow(at.y, gy, lastAttitude.y, maxY, minY, sectionY, meanY, isReverseY);
    Transform()->SetLocalPosition({x, y, at.z});
    lastAttitude = {gx, gy, 0};
}

}  // namespace kage
