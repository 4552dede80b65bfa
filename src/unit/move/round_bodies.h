// A walk's corners bent round the bodies that stand in its way, such as the square's crate and bench: the navigation
// mesh holds only the village's fixed walls, and a walk over it goes without the controller, so without this a path
// leads straight through a prop that a walk by hand stops at.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "base/list.h"
#include "base/math.h"

namespace kage {

class SceneObject;

// A body that stands on the ground: its middle (x, z) and its radius, in metres, and the room that its kind asks a
// walker to keep beyond that radius, over the room that a call asks for every body: another player or a villager
// asks half a body's room more, a prop only the walker's own. A walker within that room but outside the body itself,
// as one whose rest at a point of his beat ended against a player, goes round at the distance that he keeps.
struct StandingBody {
    Vector2 centre;
    float radius = 0;
    float room = 0;
};

// The corners, in order, with points added round each body that a leg between two of them would cross, so that the
// walker's middle keeps `room` (his own radius) beyond the body's radius and the room it asks: a leg passes a body on
// the side of it that the leg's nearest point lies on, round it on a polygon whose sides touch that circle, or on the
// other side where that one would take him into another body's circle and the other would not. Where neither side
// keeps out of the others and the body's circle meets another's, as two boars that stand close across the way, the
// leg goes round the block of bodies whose circles meet as one, by the shortest way over the corners of polygons round
// their circles that lie on ground, out of every circle and within a few metres of the leg, and is left as it was
// where there is no such way (`CrossesBodies` tells it). A corner on the way that lies in such a circle is first
// moved out of it from its middle, or, where the body stands on it, back toward the corner before it. The last
// corner, where it lies in such a circle, is moved back along the last leg to where that leg meets the circle, as a
// walker who walks into a body stops at it. A leg that starts inside a circle, as a walk asked for again after one
// that cut a corner of the way round, goes round at the distance that its start keeps; one that starts in the body
// itself, within its radius, is left alone, so that a walker who stands in a body walks out of it. Points that
// `walkable` refuses are not added, and that leg is left as it was; so is a way round one of whose legs `passable`,
// where given, refuses while it takes the leg as it was, as a way round a body on the pond's rim that cuts the end of
// the cross path's air wall, which the leg itself passes. Heights run on along each leg.
List<Vector3> RoundBodies(const List<Vector3>& corners, std::span<const StandingBody> bodies, float room,
                          const std::function<bool(Vector3)>& walkable,
                          const std::function<bool(Vector3, Vector3)>& passable = {});

// Whether a walk from its first corner crosses into the circle of one of `bodies` (as `RoundBodies` draws them) that
// it does not start in: a corner in one, or a leg that passes nearer its middle, as where bodies close the way and
// no way round them lies on the ground.
bool CrossesBodies(const List<Vector3>& walk, std::span<const StandingBody> bodies, float room);

// Where a walker who would stop at `end`, beside the one who stands at `centre`, stops instead so that his middle
// keeps `room` beyond the radius of each of `others`, as a teammate who came up to the same villager first: `end`
// itself where it is clear already, or where it is `centre`; else `end` turned about `centre` at its own distance
// from him, by the least turn of `kStandTurnStep` steps, up to `widest` radians either way, that leaves him `slack`
// more than that clear of them all (a walker stops up to `MoveRules::kArrivalRadius` short of his end) on ground that
// `walkable` takes; else `end`. Heights stay `end`'s. Each turn is tried toward `firstSide` first (+1 counterclockwise
// on the ground, as seen from above with x east and z north; -1 the other way), so that two walkers who find each other
// on the same end at the same moment, and are given opposite sides, step apart rather than onto one spot again.
inline constexpr float kStandTurnStep = 0.1745f;
Vector3 StandClear(Vector3 end, Vector2 centre, std::span<const StandingBody> others, float room, float slack,
                   float widest, const std::function<bool(Vector3)>& walkable, float firstSide = 1);

// Where a walker who comes from `from` and would stop at `end`, facing the one who stands at `centre`, stops instead
// so that the one he faces stands `room` or more off the line of his last leg, the line along which the camera
// behind him looks: `end` itself where he stands so already, or where `end` is `centre` or `from`; else `end` turned
// about `centre` at its own distance from him, by the least turn of `kStandTurnStep` steps, up to `widest` radians
// either way, that does so on ground that `walkable` takes; else `end`. Heights stay `end`'s. A camera that looks over
// his shoulder, along that line turned by up to `sway` radians either way about him, needs the room off each such line.
Vector3 StandInSight(Vector3 end, Vector2 centre, Vector2 from, float room, float widest,
                     const std::function<bool(Vector3)>& walkable, float sway = 0);

// Where a walker whose middle would step from `from` to `to` ends instead, so that it comes no nearer the middle of
// any of `bodies` than that body's radius, the room it asks and `room`: `to` where the step keeps clear; else the step
// goes as far as that circle and the rest of it slides along the circle there, as a walker slides round a post, so that
// a step head on into a body stops at it. A walker already within a circle, as one whom a body walked into, may step
// anywhere but further in. Heights stay `to`'s.
Vector3 KeepOffBodies(Vector3 from, Vector3 to, std::span<const StandingBody> bodies, float room);

// The bodies of a model's solid colliders, as they stand now, added to `bodies`: each ball as itself, and each box,
// such as a bench's plank, as the ball that holds it across the ground, so that a walk round it passes its ends too.
void AddModelBodies(const SceneObject& model, std::vector<StandingBody>& bodies);

// How far on the ground a model as drawn reaches from `middle`, in metres: the farthest corner of the box round each of
// its meshes at rest, at the model's size. It holds every pose that keeps within that box, whichever way the model
// faces, as a boar's goring head does; a model with no mesh reaches nowhere.
float DrawnReach(const SceneObject& model, Vector3 middle);

}  // namespace kage
