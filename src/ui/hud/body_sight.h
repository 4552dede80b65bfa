// What a unit's body takes on the screen, and which units' bodies a nearer one hides. A unit that stands behind
// another as the camera looks, its head and chest behind his body, is as hidden as one behind a wall: its plate would
// sit on the nearer unit's head, or just over his name, and read as his (a dog's name under the player's bars, or over
// his name as his title).
#pragma once

#include <optional>
#include <span>

#include "base/list.h"
#include "base/math.h"

namespace kage {

// Half the width of a standing body on the screen, as a share of its height from the feet to the top of the head,
// where only its height is known: a box that holds it however it faces (BodyBox). A plate's own unit measures his
// drawn sides instead, as a player side on draws half of this.
inline constexpr float kBodyHalfWidthShare = 0.2f;
// The share of a body's drawn height that its head and hat take at its top. A unit right behind another, the camera
// above them both, shows his head point over the nearer one's head, and his hat with it, while the rest of him stands
// behind that body: the elder right behind a player showed a fifth of his height over her head, his hat and no face,
// and his plate and quest mark stood in a column over her name and read as her title and quest. A quarter leaves room.
inline constexpr float kHeadShare = 0.25f;
// The share of a body's width on each side that may show beside the nearer body that holds the rest of it below its
// head (BehindNearerBodies): the elder right behind a player showed 3 px of his 58 beside her; a player half beside
// another, a shoulder and a leg in sight, shows a third of his.
inline constexpr float kCoverSlack = 0.15f;

// The body of a unit that stands from `feet` to `top` on the screen, `top` the higher; in the same space.
inline Rect BodyBox(Vector2 feet, Vector2 top) {
    const float halfWidth = (top.y - feet.y) * kBodyHalfWidthShare;
    return Rect::MinMax({std::min(feet.x, top.x) - halfWidth, feet.y}, {std::max(feet.x, top.x) + halfWidth, top.y});
}

// A unit as the camera shows it: its drawn body, from its feet to its crown and as wide as its pieces draw, none while
// nothing of it is drawn (a model not come yet, a unit that draws no body: a prop's label, a ground item), and the two
// points that must be in sight for its plate to show, its head point and its chest.
struct UnitOnScreen {
    std::optional<Rect> body;
    Vector2 head;
    Vector2 chest;
};

// Of units nearest the camera first, whether each stands hidden behind nearer ones: its chest lies within a nearer
// unit's body, and so does its head, or for a unit with a drawn body one nearer body holds all of it but what its head
// takes at its top (kHeadShare, kCoverSlack). A unit looks only at the nearer bodies in its points' columns of the
// screen, so a crowd twice as wide costs twice as much, not four times.
List<bool> BehindNearerBodies(std::span<const UnitOnScreen> nearestFirst);

}  // namespace kage
