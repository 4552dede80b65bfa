// Fades the other units whose bodies stand between the follow camera and the player, as the trees and lanterns fade
// (FadeInSight): a villager or a team mate before the lens shows the player through him rather than cover her.
#pragma once

#include <span>

#include "base/annotations.h"
#include "base/list.h"
#include "base/map.h"
#include "base/math.h"
#include "base/ref.h"
#include "net/transport/obj_id.h"

namespace kage {

class IUnitObject;
class SceneObject;

// Metres that a line of sight may pass beside a body's bounds and still count as through it: wider than a tree's, for
// a body before the player stands larger in the picture than he does, and a metre beside the line it still stands
// beside him in the picture as a figure in the foreground, as the watchman did by the smithy's lantern.
inline constexpr float kUnitSightMargin = 1;
// How far nearer the lens than the player's look-at point, along the line of sight, a body's middle must stand to be
// before her: one who stands beside her is part of what she sees.
inline constexpr float kUnitBefore = 0.8f;
// Within this share of the way from her to the lens a body hides her only where a line passes through its bounds: the
// margin took in one who stood beside her, a little nearer the lens, as a team mate 1.7 m to her right or a boar of
// the fight beside her did, drawn beside her in the picture rather than over her.
inline constexpr float kUnitBesideShare = 0.4f;

// Whether a body whose bounds are `body` stands before the player and a line from `eye` to one of `sights` (the first
// the look-at point) passes through it, or within the margin of it farther before her.
bool BodyInTheWay(Vector3 eye, std::span<const Vector3> sights, const Bounds& body);

class NO_SCRIPT UnitsInSight {
public:
    // Once a frame, after the camera is placed: eases toward faded each of `units` but `self` whose body stands in the
    // way, and the others back to whole. No eye (a camera that does not follow the player) leaves nothing in the way.
    void Update(const Vector3* eye, std::span<const Vector3> sights, const Ref<IUnitObject>& self,
                const Map<ObjID, Ref<IUnitObject>>& units, float seconds);
    // The share of the unit's body drawn: 1 whole.
    float FadeOf(const Ref<IUnitObject>& unit) const;

private:
    // The model faded is kept beside its unit: a unit that leaves or dies gives its model back to the pool, which the
    // next unit of that kind takes as it is, and so it is made whole again once its unit no longer wears it.
    struct Faded {
        Ref<IUnitObject> unit;
        Ref<SceneObject> model;
        float fade = 1;
    };
    // Only those faded or easing back: a frame with no one in the way walks the units once and sets nothing.
    List<Faded> mFaded;
};

}  // namespace kage
