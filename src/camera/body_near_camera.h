// Hides the local player's body while the follow camera stands so near the point it follows that his back would fill
// the picture, as with his back to a wall; his shadow, his plate and the effects on him stay.
#pragma once

#include "base/ref.h"

namespace kage {

class IUnitObject;

// Metres from the followed point. Nearer than the first the body is hidden; it shows again only beyond the second, so
// that a camera that sways about the first does not make it flicker. The follow stands 8 m off in open ground.
inline constexpr float kBodyHiddenWithin = 1.3f;
inline constexpr float kBodyShownBeyond = 1.5f;

// Whether the body is hidden with the camera `distance` off the followed point, given whether it was.
constexpr bool BodyHiddenAt(float distance, bool wasHidden) {
    return wasHidden ? distance <= kBodyShownBeyond : distance < kBodyHiddenWithin;
}

// Only the body's own opaque meshes (clothes, hood, the sheath on his back, a blade in his hand) turn to casting their
// shadow alone; the round shadow at his feet and the effects on him are drawn as ever. This stays apart from the units'
// layers, by which the pick registry and the scripts hide units, so neither undoes the other.
class BodyNearCamera {
public:
    // Once a frame, after the camera is placed. Infinity where the follow does not hold the camera. A new unit shows
    // the one before it again.
    void Update(Ref<IUnitObject> unit, float distance);
    bool Hidden() const { return mHidden; }

private:
    static void Apply(IUnitObject& unit, bool hidden);

    Ref<IUnitObject> mUnit;
    bool mHidden = false;
};

}  // namespace kage
