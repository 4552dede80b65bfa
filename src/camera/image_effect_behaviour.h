// The post-processing chain of the main camera.
#pragma once

#include "engine/core/component.h"

namespace kage {

class ImageEffectBehaviour : public Component {};

}  // namespace kage
