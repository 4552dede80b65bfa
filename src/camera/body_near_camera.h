// Fades the local player's body while the follow camera stands so near the point it follows that his body would fill
// the picture, as a wall brings it in: however near, he still sees where he stands and which way he faces. His
// shadow, his plate and the effects on him stay whole.
#pragma once

#include "base/list.h"
#include "base/ref.h"

namespace kage {

class IUnitObject;
class Renderer;
class SceneObject;

// A unit's body as it fades: its skinned meshes and what hangs from their skeleton, opaque all; not the round shadow
// nor the target's ring, which lie on the ground at the model's root, nor particles and see-through meshes, which are
// effects.
List<Ref<Renderer>> BodyParts(const SceneObject& model);
// What glows on a body, see-through all: the particles and trails anywhere under the model (a blade's enchantment hangs
// from a point at the model's root) and the see-through meshes of the body and its skeleton; not the round shadow nor
// the target's ring.
List<Ref<Renderer>> BodyEffects(const SceneObject& model);
// Draws that share of the body's pixels, through the screen-door pattern of the ninjas' and the scenery's shaders, and
// that share of its effects' light: a body seen through is not a screen of sparks and their bloom.
void ApplyBodyFade(const SceneObject& model, float fade);
// Draws that share of every renderer under `mark`, through the same pattern: a mark that hangs on a faded body, as the
// lock-on mark over the player's target does, is seen through as the body is rather than whole over a ghost of it.
void ApplyMarkFade(const SceneObject& mark, float fade);

// Metres from the followed point: beyond the first the body is drawn whole, and nearer it fades through the scenery's
// screen-door pattern, down to the share of its pixels that the third gives at the second. At 3 m it stands two thirds
// of the picture tall at a field of view of 50 degrees, and at 2.5 m, where a rise over him or a swing round him
// stands the lens at most, three quarters, his plate at the picture's top and his feet below its bottom: drawn at 0.8
// there, as a strafe along the store's wall left it, her body filled the middle of the picture from top to bottom.
// The wheel brings the camera no nearer than 3.6 m, so only a wall, a post or a lock-on's framing fades him.
inline constexpr float kBodyFadeFrom = 3;
inline constexpr float kBodyFadedWithin = 2.5f;
inline constexpr float kBodyFaded = 0.3f;
// Nearer than that, as he comes to stand taller than the picture (from 1.9 m) and his head and shoulder fill a third
// of it cut by its edge, he fades on to the share of the fifth at the fourth, the metre that the follow keeps from him,
// and nearer still, where no place stands the lens clear of him, to the share of the seventh at the sixth: held at 0.3,
// his dithered back and head were all the picture showed, a screen of dots over the chat and the stick; at one pixel in
// sixteen the village shows through him, and he still shows where he stands and which way he faces.
inline constexpr float kBodyFollowedNearest = 1;
inline constexpr float kBodyFadedAtFollowedNearest = 0.125f;
inline constexpr float kBodyFadedNearestWithin = 0.75f;
inline constexpr float kBodyFadedNearest = 0.0625f;
// Fades a second by which the body eases toward its share: whole again over a quarter of a second as the lens draws
// back, and faded over an eighth as it comes in, as quickly as the wall that pulls it in at once allows without a pop:
// eased out over a quarter, her body stood nearly whole in the picture, a metre and three quarters off, for a sixth
// of a second each time the store's wall brought the lens in.
inline constexpr float kBodyFadeRate = 4;
inline constexpr float kBodyFadeOutRate = 8;

// The share of the body's pixels drawn with the camera `distance` off the followed point, once it has eased there.
constexpr float BodyFadeAt(float distance) {
    if (!(distance < kBodyFadeFrom)) return 1;
    const auto between = [distance](float near, float nearShare, float far, float farShare) {
        return nearShare + (farShare - nearShare) * (distance - near) / (far - near);
    };
    if (distance <= kBodyFadedNearestWithin) return kBodyFadedNearest;
    if (distance <= kBodyFollowedNearest)
        return between(kBodyFadedNearestWithin, kBodyFadedNearest, kBodyFollowedNearest, kBodyFadedAtFollowedNearest);
    if (distance <= kBodyFadedWithin)
        return between(kBodyFollowedNearest, kBodyFadedAtFollowedNearest, kBodyFadedWithin, kBodyFaded);
    return between(kBodyFadedWithin, kBodyFaded, kBodyFadeFrom, 1);
}

// The share after `seconds`, from `fade`, toward `goal`: the whole way from faded to whole in 1 / kBodyFadeRate s, and
// back in 1 / kBodyFadeOutRate s.
float EaseBodyFade(float fade, float goal, float seconds);

// The body's own opaque meshes (clothes, hood, the sheath on his back, a blade in his hand) and the effects on him
// fade; the round shadow at his feet is drawn as ever. This stays apart from the units' layers, by which the pick
// registry and the scripts hide units, so neither undoes the other.
class BodyNearCamera {
public:
    // Once a frame, after the camera is placed, `seconds` after the last. Infinity where the follow does not hold the
    // camera. A camera that `frames` him, as the dressing room's and the fight's end do, which stand close before him
    // to show him, leaves him whole however near. A new unit shows the one before it again, whole.
    void Update(Ref<IUnitObject> unit, float distance, float seconds = 0, bool frames = false);
    // The share of his body's pixels drawn: 1 whole.
    float Fade() const { return mFade; }

private:
    Ref<IUnitObject> mUnit;
    float mFade = 1;
};

}  // namespace kage
