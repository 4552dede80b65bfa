// The modes of the game's camera. The camera manager (camera/camera_manager.h) drives them; the persisted settings keep
// the one of each role.
#pragma once

namespace kage {

// Scripts and other systems pass these as integers.
enum CameraMode : int {
    CameraMode_Unknown,
    // Fixed 2.5D: the pitch is the mode's look-down angle.
    CameraMode_25DLock,
    // 2.5D: the pitch moves between the mode's up and down angles.
    CameraMode_25,
    // Free 3D.
    CameraMode_3D,
    // Frames the player and the registered boss.
    CameraMode_LockTarget,
    CameraMode_Max,
};

}  // namespace kage
