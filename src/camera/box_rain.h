// The rain around the camera.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class BoxRain : public Manager<BoxRain> {
public:
    // The lens-rain panel cannot be raised for that many counted frames.
    void SetPaizPanelLock(int frames);
};

}  // namespace kage
