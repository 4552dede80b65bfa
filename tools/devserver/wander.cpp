#include "devserver/wander.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace devserver {
namespace {

// A phase turns the walker this far round its circle; so many phases make about a turn.
constexpr float kPhaseTurn = 0.9f;
constexpr int kTurnOfPhases = 7;
// The bots' homes, whose circles keep off the square and its paths, where players come in and look along and where
// a bot on the line of someone's camera stands in his picture and its plate over his, and off the houses, the pond,
// the trees and the lanes of the trap, the statue and the dog. The first two are seen from the square, far beyond
// its houses to the north; more bots go round the village's sides and far corners, and any beyond those on a ring.
constexpr std::array<Place, 6> kBotHomes{
    {{12, 0, 16, 0}, {-12, 0, 16, 0}, {-14, 0, 4, 0}, {14, 0, -4, 0}, {-15, 0, -15, 0}, {15, 0, -15, 0}}};
constexpr float kBotRing = 22, kBotTurn = 1.3f;
// How much nearer than it starts a walker's way may come to something that stands too close already, in metres.
constexpr float kNearer = 0.05f;
constexpr int kLegsToARest = 4;

// How near the straight way from `a` to `b` comes to `point`.
float WayDistance(const Place& a, const Place& b, const Place& point) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    const float length = dx * dx + dz * dz;
    const float along =
        length > 0 ? std::clamp(((point.x - a.x) * dx + (point.z - a.z) * dz) / length, 0.0f, 1.0f) : 0.0f;
    return std::hypot(a.x + dx * along - point.x, a.z + dz * along - point.z);
}

}  // namespace

Place BotHome(int index) {
    if (index >= 0 && index < static_cast<int>(kBotHomes.size())) return kBotHomes[static_cast<size_t>(index)];
    const float angle = static_cast<float>(index) * kBotTurn;
    return {std::cos(angle) * kBotRing, 0, std::sin(angle) * kBotRing, 0};
}

std::optional<Place> NextWanderPoint(const Place& from, const Place& home, float radius, float& phase,
                                     std::span<const Standing> standing) {
    for (int tried = 0; tried < kTurnOfPhases; ++tried) {
        phase += 1;
        const float angle = phase * kPhaseTurn;
        Place to{home.x + std::cos(angle) * radius, 0, home.z + std::sin(angle) * radius, 0};
        // A walker that something has come up to may still walk away from it, and never ends a leg inside it.
        const bool clear = std::ranges::none_of(standing, [&](const Standing& thing) {
            const float keep = thing.radius + kWalkerBody + kWalkerGap;
            const float start = std::hypot(thing.at.x - from.x, thing.at.z - from.z);
            return WayDistance(from, to, thing.at) < std::min(keep, start - kNearer) ||
                   std::hypot(thing.at.x - to.x, thing.at.z - to.z) < keep;
        });
        if (!clear) continue;
        to.orientation = std::atan2(to.x - from.x, to.z - from.z);
        return to;
    }
    return std::nullopt;
}

Leg TurnLeg(Walk& walk, const Place& from, double now, float radius, float speed, std::span<const Standing> standing) {
    if (now < walk.legEnds) return {};
    // So that stops are relayed as well as runs.
    if ((static_cast<int>(walk.phase) + 1) % kLegsToARest == 0) {
        walk.phase += 1;
        return {LegTurn::kStands, from};
    }
    const std::optional<Place> to = NextWanderPoint(from, walk.home, radius, walk.phase, standing);
    if (!to) return {LegTurn::kStands, from};
    walk.legFrom = from;
    walk.legStarts = now;
    walk.legEnds = now + std::hypot(to->x - from.x, to->z - from.z) / speed;
    return {LegTurn::kWalks, *to};
}

Place StopToTalk(Walk& walk, const Place& to, double now, const Place& talker) {
    Place at = to;
    if (now < walk.legEnds && walk.legEnds > walk.legStarts) {
        const float along = static_cast<float>((now - walk.legStarts) / (walk.legEnds - walk.legStarts));
        at.x = walk.legFrom.x + (to.x - walk.legFrom.x) * along;
        at.z = walk.legFrom.z + (to.z - walk.legFrom.z) * along;
    }
    walk.legEnds = std::min(walk.legEnds, now);
    // One who talks from where he stands is faced as he was.
    if (std::hypot(talker.x - at.x, talker.z - at.z) > 0) at.orientation = std::atan2(talker.x - at.x, talker.z - at.z);
    return at;
}

std::optional<Place> StopInTheWay(Walk& walk, const Place& to, double now, std::span<const Standing> standing) {
    if (now >= walk.legEnds || walk.legEnds <= walk.legStarts) return std::nullopt;
    const float along = static_cast<float>((now - walk.legStarts) / (walk.legEnds - walk.legStarts));
    Place at{walk.legFrom.x + (to.x - walk.legFrom.x) * along, 0, walk.legFrom.z + (to.z - walk.legFrom.z) * along,
             to.orientation};
    const float left = std::hypot(to.x - at.x, to.z - at.z);
    if (left <= 0) return std::nullopt;
    const float ahead = std::min(left, kWalkerLookAhead) / left;
    const Place until{at.x + (to.x - at.x) * ahead, 0, at.z + (to.z - at.z) * ahead, 0};
    const bool blocked = std::ranges::any_of(standing, [&](const Standing& thing) {
        const float keep = thing.radius + kWalkerBody + kWalkerGap;
        const float start = std::hypot(thing.at.x - at.x, thing.at.z - at.z);
        return WayDistance(at, until, thing.at) < std::min(keep, start - kNearer);
    });
    if (!blocked) return std::nullopt;
    walk.legEnds = now;
    return at;
}

}  // namespace devserver
