// The post-processing chain of the main camera.
#pragma once

#include "engine/core/component.h"

namespace kage {

struct ImageEffectModel {
    SAVED bool enabled = false;
};

struct ImageEffectProfile {
    SAVED ImageEffectModel bloomPro;
    // Colour grading.
    SAVED ImageEffectModel userLut;
};

class ImageEffectBehaviour : public Component {
public:
    SAVED Shared<ImageEffectProfile> profile;
};

}  // namespace kage
