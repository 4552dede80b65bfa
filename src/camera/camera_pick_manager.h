// The units that the camera's rays have picked.
#pragma once

namespace kage {

class CameraPickManager {
public:
    static void Clear();
};

}  // namespace kage
