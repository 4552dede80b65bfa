// The rain around the camera.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class BoxRain : public Manager<BoxRain> {};

}  // namespace kage
