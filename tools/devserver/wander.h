#pragma once

// How the village's wanderers (the bots and the walking villagers) choose their legs: points on a circle about their
// homes, taken in turn, but none whose straight way passes through what stands in the village.
#include <optional>
#include <span>

#include "devserver/wire.h"

namespace devserver {

// Something that stands where it is, as a walker sees it: a villager who stays at home, the crate, the bench, a player,
// another walker where its leg ends.
struct Standing {
    Place at;
    float radius = 0;
};

// A wanderer's body; its way keeps this much more than it apart from what stands.
constexpr float kWalkerBody = 0.4f, kWalkerGap = 0.3f;

// The home of the development server's bot `index` (from 0), about the village away from its square.
Place BotHome(int index);

// The next point of a walker that wanders `radius` about `home` from `from`: the point of the phase after `phase`
// (which it advances), or of a later one, up to a turn of the circle on, when the straight way to it passes within
// a body of something that stands. A walker that already stands within a body of something may leave it by a way
// that comes no nearer to it. Nothing when no way is clear: the walker stays.
std::optional<Place> NextWanderPoint(const Place& from, const Place& home, float radius, float& phase,
                                     std::span<const Standing> standing);

// A wanderer's walk about its home: the phase it has got to on its circle, and the leg that it is on: where and when,
// in the server's seconds, it started, and when it gets to its end.
struct Walk {
    Place home;
    float phase = 0;
    double legEnds = 0;
    Place legFrom;
    double legStarts = 0;
};

enum class LegTurn { kOnItsWay, kStands, kWalks };

struct Leg {
    LegTurn turn = LegTurn::kOnItsWay;
    // Where a leg that walks ends.
    Place to;
};

// What a wanderer does at `now`, standing at or walking to `from`, the end of its last leg. It goes on while it is
// still on that leg: the next one starts where that one ends, and a way from anywhere short of it would go unchecked.
// Otherwise every fourth turn is a rest, and so is a turn with no clear way (NextWanderPoint); else it walks at
// `speed`, in metres a second, to the next point of its circle.
Leg TurnLeg(Walk& walk, const Place& from, double now, float radius, float speed, std::span<const Standing> standing);

// How far ahead along its way, in metres, a walker looks for someone who has stepped into it.
constexpr float kWalkerLookAhead = 1.5f;

// Where a wanderer on its way to `to` stops at `now`: where it has got to, when something stands within a body of the
// next kWalkerLookAhead metres of its way (a player who stepped onto a leg already begun, which was clear as it
// started), unless that way leads it off from one who stands too close already. Its leg then ends there, and the next
// turn goes on from there by a way that is checked. Nothing while its way ahead is clear.
std::optional<Place> StopInTheWay(Walk& walk, const Place& to, double now, std::span<const Standing> standing);

// Where a wanderer standing at or walking to `to` stops at `now` for someone at `talker` who talks to him: where he has
// got to, turned to face him. His leg ends there, and his next turn, once the talk is over, goes on from there.
Place StopToTalk(Walk& walk, const Place& to, double now, const Place& talker);

}  // namespace devserver
