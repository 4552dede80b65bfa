// The rules of the player's movement input as functions of values: the stick's direction as the camera sees it, the
// eight bow-walk sectors, the turning quadrants, the motion modes of the reports and the upload throttle.
#pragma once

#include <string>
#include <string_view>

#include "base/math.h"

namespace kage {

// Stick input turns into a world direction through this angle: atan2(y, x) in degrees plus 180.
inline float StickAngle(float x, float y) { return std::atan2(y, x) * Math::kRadToDeg + 180; }

// The camera's left axis turned about the world's vertical by -`degrees`: for StickAngle(x, y) that is x along the
// camera's right and y along its forward, flattened. Zero for a camera that looks straight down its own right.
inline Vector3 CameraRelativeDirection(Vector3 cameraRight, float degrees) {
    return (Quaternion::AngleAxis(-degrees, Vector3::Up()) * -cameraRight).Normalized();
}

// One of the eight 45-degree sectors "AtkRun_1" to "AtkRun_8" around the unit, clockwise from straight ahead, for a
// direction whose local x is `f` (to the right) and local z is `g` (ahead). Reversed controls take the opposite.
std::string QuadrantAction(float f, float g, bool reverted);

// The quadrant of the stick, 1 to 4 counter-clockwise from ahead-right; 1 for values that are not numbers.
int QuadrantZW(float x, float y);

// Which way, +`angle` or -`angle`, turns a unit whose stick was (x1, y1) toward a stick at (x, y).
int LeftOrRightRotation(float x, float y, float x1, float y1, int angle);

// The motion mode of a bow-walk report, and whether it goes at the backward speed.
struct BowWalkMode {
    int mode;
    bool backward;
};
BowWalkMode BowWalkModeOf(std::string_view action);

// Whether the step upload goes out on this frame; 0 sends on no frame, and any other interval (even a negative one)
// on the frames whose count it divides.
inline bool UploadsOnFrame(int frame, int interval) { return interval != 0 && frame % interval == 0; }

// A rotation's facing as the server counts it: its yaw in radians, from 0 to 2π.
inline float FacingRadians(Quaternion rotation) {
    constexpr float kDegreesToRadians = 0.017453292f;
    return rotation.EulerAngles().y * kDegreesToRadians;
}

}  // namespace kage
