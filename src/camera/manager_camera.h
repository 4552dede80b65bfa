// The camera as the tiers below see it.
#pragma once

namespace kage {

class CameraService;

// Calls the CameraManager there is, and the main camera, at each call.
CameraService& ManagerCamera();

}  // namespace kage
