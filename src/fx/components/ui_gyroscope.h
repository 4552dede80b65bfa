// Moves an interface element within a box as the device tilts, for parallax.
#pragma once

#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

class UIGyroscope : public Component {
public:
    // Move with the tilt instead of against it.
    SAVED bool isReverseX = false;
    SAVED bool isReverseY = false;
    // The box of allowed local positions.
    SAVED float maxX = 0;
    SAVED float minX = 0;
    SAVED float maxY = 0;
    SAVED float minY = 0;
    // The tilt, in units of gravity, that moves the element across the whole box.
    SAVED float sectionX = 0.3f;
    SAVED float sectionY = 0.3f;
    // The clamped reading of the previous frame; z stays 0.
    Vector3 lastAttitude;
    // Local units per unit of tilt.
    float meanX = 0;
    float meanY = 0;

    static float Tool(float origin, float max, float min);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace kage
