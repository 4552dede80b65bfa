// Fades the other units whose bodies stand between the follow camera and the player, as the trees and lanterns fade
// (FadeInSight), and those so near the lens that they would fill the picture, as the player's own body fades there
// (BodyNearCamera), or so large before her that they would cover the move stick, the combat buttons or the view: a
// villager, a team mate one step behind her or the boar that bites her shows her through him rather than cover her,
// and is still drawn, with his plate, where he stands. None is hidden for standing there.
#pragma once

#include <optional>
#include <span>

#include "base/annotations.h"
#include "base/list.h"
#include "base/map.h"
#include "base/math.h"
#include "base/ref.h"
#include "net/transport/obj_id.h"

namespace kage {

class Camera;
class IUnitObject;
class SceneObject;

// Metres that a line of sight may pass beside a body's bounds and still count as through it: wider than a tree's, for
// a body before the player stands larger in the picture than he does, and a metre beside the line it still stands
// beside him in the picture as a figure in the foreground, as the watchman did by the smithy's lantern.
inline constexpr float kUnitSightMargin = 1;
// How far nearer the lens than the player's look-at point, along the line of sight, a body's middle must stand to be
// before her: one who stands beside her is part of what she sees. A team mate a step before her, whose middle stood
// 0.79 m nearer the lens with the lens turned about her, covered her left half and was left whole at 0.8.
inline constexpr float kUnitBefore = 0.5f;
// Within this share of the way from her to the lens a body hides her only where a line passes through its bounds: the
// margin took in one who stood beside her, a little nearer the lens, as a team mate 1.7 m to her right or a boar of
// the fight beside her did, drawn beside her in the picture rather than over her.
inline constexpr float kUnitBesideShare = 0.4f;

// Metres across the view, either side of her middle, that a body must leave clear of her to stand beside her rather
// than over her: her sights' lines run down her middle, and a team mate a step before her who covered her right half,
// his side a few centimetres off those lines, was drawn whole over her.
inline constexpr float kUnitCoveredHalfWidth = 0.1f;

// Whether a body whose bounds are `body` stands before the player and a line from `eye` to one of `sights` (the first
// the look-at point), or to a point kUnitCoveredHalfWidth beside one across the view, passes through it, or within the
// margin of it farther before her.
bool BodyInTheWay(Vector3 eye, std::span<const Vector3> sights, const Bounds& body);

// The share of such a body to draw: kSightFaded in the way, and wherever some of it stands ahead of the lens, at most
// the share that the player's body is drawn at as far off the lens as the body's middle (BodyFadeAt): beside her
// with a wall bringing the camera in to 2 m off her, a team mate stands as tall in the picture as she does.
float UnitFadeGoal(Vector3 eye, std::span<const Vector3> sights, const Bounds& body);

// A body before her so large in the picture that it covers the move stick or the combat buttons, or a great share of
// the view, is drawn faded as one in the way is, however far off the lens it stands: from 3 m on the rules above left
// Apprentice Kenta whole over the combat buttons, a villager a metre off her line over the stick, and the elder as a
// half figure down the picture's edge, each taller in the picture than she is. Tall counts its whole height, where the
// picture's edges cut it too: the lens looks down on her, and one close before it stands below the picture's foot
// with his head and shoulders over the buttons. A body no taller than twice her at the follow's distance is a figure
// of the scene, whole wherever it stands.
inline constexpr float kUnitLoomingHeight = 0.5f;
// The share of the picture, cut by its edges, that a body before her must cover to stand over the view, wherever the
// controls are.
inline constexpr float kUnitLoomingArea = 0.2f;
// One so faded is whole again only once it stands this much less tall, and clear of the controls by this share of the
// picture: standing at the bound, a walker nodding in and out of it would flicker.
inline constexpr float kUnitLoomingStandsOff = 0.85f;
inline constexpr float kUnitControlsClear = 0.02f;

// Where a body stands in the picture, in shares of it from its lower left: the part of it cut by the picture's edges,
// and how tall it stands uncut.
struct SeenInPicture {
    Rect shown;
    float height = 0;
};

// The picture that `lens` draws of `body`, from its corners ahead of the lens; none where none stands ahead of it or
// none of the body falls in the picture.
std::optional<SeenInPicture> BodyInPicture(const Camera& lens, const Bounds& body);

// Whether a body that stands `seen` in the picture looms over it: at least kUnitLoomingHeight tall and over one of
// `controls` (in shares of the picture, as `seen`), or over kUnitLoomingArea of the picture. `looming` for one that did
// the frame before, which must stand off by the margins above before it no longer does.
bool Looms(const SeenInPicture& seen, std::span<const Rect> controls, bool looming);

class NO_SCRIPT UnitsInSight {
public:
    // Once a frame, after the camera is placed: eases each of `units` but `self` toward its share (UnitFadeGoal), as
    // the player's body eases toward its own. No eye (a camera that does not follow the player) draws them all whole
    // at once: a talk's cut to its speaker showed him stippled for a quarter of a second, faded as he had stood in the
    // way of the follow's lens. With the follow's `lens`, a body before her that looms over `controls` or the view
    // (Looms) is drawn at kSightFaded too; but not `target`, the unit she has locked, the one she fights: her blows,
    // its ring and its frame on the fight panel are about what she sees of it, and the rules above still fade it where
    // it stands in her way or at the lens.
    void Update(const Vector3* eye, std::span<const Vector3> sights, const Ref<IUnitObject>& self,
                const Map<ObjID, Ref<IUnitObject>>& units, float seconds, const Camera* lens = nullptr,
                std::span<const Rect> controls = {}, const Ref<IUnitObject>& target = nullptr);
    // The share of the unit's body drawn: 1 whole.
    float FadeOf(const Ref<IUnitObject>& unit) const;

private:
    // The model faded is kept beside its unit: a unit that leaves or dies gives its model back to the pool, which the
    // next unit of that kind takes as it is, and so it is made whole again once its unit no longer wears it.
    struct Faded {
        Ref<IUnitObject> unit;
        Ref<SceneObject> model;
        float fade = 1;
        // The share that this frame's place asks for.
        float goal = 1;
        // Whether it looms over the picture this frame (Looms), and did the frame before.
        bool looming = false;
        bool loomed = false;
    };
    // Only those faded or easing back: a frame with no one in the way walks the units once and sets nothing.
    List<Faded> mFaded;
};

}  // namespace kage
