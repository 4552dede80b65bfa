// The post-processing chain of the main camera.
#pragma once

#include "base/shared.h"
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

// The colour-grading pass. It outlives the behaviour's disable and enable cycles.
class UserLutComponent {
public:
    // The crossfade from the plain day lookup to the rainy day one, 0 to 1.
    float dayBlendToDayRain = 0;
};

class ImageEffectBehaviour : public Component {
public:
    SAVED Shared<ImageEffectProfile> profile;
    // Made on first use, which may come before the behaviour is first enabled.
    PROPERTY Shared<UserLutComponent> UserLut() {
        if (!m_UserLut) m_UserLut = MakeShared<UserLutComponent>();
        return m_UserLut;
    }

private:
    Shared<UserLutComponent> m_UserLut;
};

}  // namespace kage
