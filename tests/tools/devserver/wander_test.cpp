// The wanderers' legs: a walker whose circle crosses the square walks round Elder Haru, the crate and the bench, never
// through them, and turns its legs only where its clients have it.
#include "devserver/wander.h"

#include <cmath>
#include <vector>

#include <gmock/gmock.h>

#include "devserver/fights.h"

namespace devserver {
namespace {

// How near the straight way from `a` to `b` comes to `point`, by steps along it.
float Nearest(const Place& a, const Place& b, const Place& point) {
    float nearest = INFINITY;
    for (int step = 0; step <= 100; ++step) {
        const float t = static_cast<float>(step) / 100;
        nearest = std::min(nearest, std::hypot(a.x + (b.x - a.x) * t - point.x, a.z + (b.z - a.z) * t - point.z));
    }
    return nearest;
}

TEST(DevserverWander, BotsWalkRoundWhatStandsInTheVillage) {
    // As the server has them: the elder at his home, the crate and the bench in the square.
    const Standing standing[] = {{{6, 0, 6, 0}, 0.5f}, {{1.2f, 0, 1.2f, 0}, 0.5f}, {{-2, 0, 2.5f, 0}, 1.0f}};
    // Circles about a ring round the square, which the three stand in.
    for (int bot = 0; bot < 6; ++bot) {
        const float angle = static_cast<float>(bot) * 1.3f;
        const Place home{std::cos(angle) * 8, 0, std::sin(angle) * 8, 0};
        Place at = home;
        float phase = static_cast<float>(bot);
        int walked = 0;
        for (int leg = 0; leg < 60; ++leg) {
            const auto to = NextWanderPoint(at, home, 4, phase, standing);
            if (!to) continue;
            ++walked;
            for (const Standing& thing : standing) {
                EXPECT_GE(Nearest(at, *to, thing.at), thing.radius + kWalkerBody) << "bot " << bot << ", leg " << leg;
            }
            at = *to;
        }
        EXPECT_GT(walked, 40) << "bot " << bot << " walks about";
    }
}

// A player who walks up to a bot, or stands on its circle, does not hold it: it walks away from him by a way that
// comes no nearer, and ends no leg inside him.
TEST(DevserverWander, ABotLeavesAPlayerBesideItAndEndsNoLegInHim) {
    const Place home = BotHome(0);
    struct Case {
        const char* what;
        Place player;
    };
    const Case cases[] = {{"beside the bot", {home.x + 4.3f, 0, home.z, 0}},
                          {"on its circle", {home.x + std::cos(0.9f) * 4, 0, home.z + std::sin(0.9f) * 4, 0}}};
    for (const Case& each : cases) {
        const Standing standing[] = {{each.player, kWalkerBody}};
        Place at{home.x + 4, 0, home.z, 0};
        float phase = 0;
        int walked = 0;
        for (int leg = 0; leg < 14; ++leg) {
            const auto to = NextWanderPoint(at, home, 4, phase, standing);
            if (!to) continue;
            ++walked;
            const float start = std::hypot(at.x - each.player.x, at.z - each.player.z);
            EXPECT_GE(Nearest(at, *to, each.player), std::min(start, 2 * kWalkerBody) - 0.06f) << each.what;
            EXPECT_GE(std::hypot(to->x - each.player.x, to->z - each.player.z), 2 * kWalkerBody) << each.what;
            at = *to;
        }
        EXPECT_GT(walked, 10) << each.what;
    }
}

// The server turns the legs every 1.5 s, and a leg that goes round the elder is longer than a bot walks in that time.
// The next leg starts only once the bot has got to the end of the last, where the client has it too: from anywhere
// short of that end the way would be one that nobody checked, and would go through the elder.
TEST(DevserverWander, ABotTurnsItsLegOnlyWhereTheLastEnds) {
    constexpr float kSpeed = 3, kRadius = 4;
    constexpr double kTurns = 1.5;
    // A circle about a home by the square's north path, which passes the elder within a body of him.
    const Place home{2.14f, 0, 7.71f, 0};
    const Standing elder[] = {{{6, 0, 6, 0}, 0.5f}};
    Walk walk{.home = home, .phase = 1};
    // Where the bot is as a client walks it, and the end of its leg.
    Place at = home, end = home;
    int walked = 0, longLegs = 0;
    for (int turn = 1; turn <= 80; ++turn) {
        const Leg leg = TurnLeg(walk, end, turn * kTurns, kRadius, kSpeed, elder);
        if (leg.turn == LegTurn::kWalks) {
            EXPECT_LT(std::hypot(at.x - end.x, at.z - end.z), 0.01f) << "turn " << turn << ": short of its leg's end";
            EXPECT_GE(Nearest(at, leg.to, elder[0].at), elder[0].radius + kWalkerBody) << "turn " << turn;
            ++walked;
            if (std::hypot(leg.to.x - end.x, leg.to.z - end.z) > kSpeed * kTurns) ++longLegs;
            end = leg.to;
        }
        // The client walks it straight on at its speed for the time to the next turn.
        const float left = std::hypot(end.x - at.x, end.z - at.z), step = kSpeed * static_cast<float>(kTurns);
        const float along = left > step ? step / left : 1;
        at.x += (end.x - at.x) * along;
        at.z += (end.z - at.z) * along;
    }
    EXPECT_GT(walked, 30);
    EXPECT_GT(longLegs, 0) << "the case holds a leg that takes longer than a turn";
}

// A player who steps onto a leg already begun is not walked through: the walker stops where it has got to, short of
// him, and its next leg from there goes round him. One who stands off its way, behind it, or beside it as it walks
// off from him, stops nothing.
TEST(DevserverWander, AWalkerStopsForAPlayerWhoStepsIntoItsWayAndThenGoesRoundHim) {
    constexpr float kSpeed = 3, kRadius = 4;
    const Place home = BotHome(0);
    Walk walk{.home = home};
    const Place from{home.x + kRadius, 0, home.z, 0};
    const Leg leg = TurnLeg(walk, from, 0, kRadius, kSpeed, {});
    ASSERT_EQ(leg.turn, LegTurn::kWalks);
    const Place to = leg.to;
    const float length = std::hypot(to.x - from.x, to.z - from.z);
    ASSERT_GT(length, 3.0f);
    // The walker's place on its way after `metres`, and a point `side` metres off the way there.
    const auto on = [&](float metres, float side) {
        const float dx = (to.x - from.x) / length, dz = (to.z - from.z) / length;
        return Place{from.x + dx * metres - dz * side, 0, from.z + dz * metres + dx * side, 0};
    };
    const double oneMetre = 1.0 / kSpeed;
    struct Case {
        const char* what;
        Place player;
        bool stops;
    };
    const Case cases[] = {
        {"a metre ahead on its way", on(2, 0), true},
        {"ahead, half a body off its way", on(2.2f, 0.3f), true},
        {"far ahead on its way", on(1 + kWalkerLookAhead + 1.2f, 0), false},
        {"well off its way", on(2, 2.5f), false},
        {"behind it", on(0.2f, 0), false},
    };
    for (const Case& c : cases) {
        Walk on1 = walk;
        const Standing player[] = {{c.player, kWalkerBody}};
        const std::optional<Place> stop = StopInTheWay(on1, to, oneMetre, player);
        EXPECT_EQ(stop.has_value(), c.stops) << c.what;
        if (!stop) continue;
        const Place at = on(1, 0);
        EXPECT_LT(std::hypot(stop->x - at.x, stop->z - at.z), 0.01f) << c.what << ": where it has got to";
        EXPECT_GE(std::hypot(stop->x - c.player.x, stop->z - c.player.z), 2 * kWalkerBody) << c.what;
        EXPECT_FALSE(StopInTheWay(on1, to, oneMetre + 0.1, player)) << c.what << ": its leg ends where it stopped";
        // The next turns from where it stopped keep their ways off him.
        Place end = *stop;
        for (int turn = 1; turn <= 6; ++turn) {
            const Leg next = TurnLeg(on1, end, oneMetre + turn * 2.0, kRadius, kSpeed, player);
            if (next.turn != LegTurn::kWalks) continue;
            EXPECT_GE(Nearest(end, next.to, c.player),
                      std::min(std::hypot(end.x - c.player.x, end.z - c.player.z), 2 * kWalkerBody) - 0.06f)
                << c.what << ", turn " << turn;
            end = next.to;
        }
    }
}

// A bot on the line along which a player in the square looks stands in his picture, and its plate over his; one that
// walks behind him walks before his lens. Every spot that a player comes in on faces north with the camera behind, and
// no bot's circle comes near the line from that camera, some 6 m behind him, to 12 m beyond him.
TEST(DevserverWander, TheBotsWalkOffTheSquaresLinesOfSight) {
    constexpr float kBehind = 6, kBeyond = 12, kClear = 2, kRadius = 4;
    std::vector<Place> spots;
    for (int player = 0; player < 7; ++player) spots.push_back(SpawnPlace(spots));
    for (int bot = 0; bot < 6; ++bot) {
        const Place home = BotHome(bot);
        for (int step = 0; step < 36; ++step) {
            const float angle = static_cast<float>(step) * 0.1745f;
            const Place on{home.x + std::cos(angle) * kRadius, 0, home.z + std::sin(angle) * kRadius, 0};
            for (const Place& spot : spots) {
                const Place camera{spot.x, 0, spot.z - kBehind, 0}, far{spot.x, 0, spot.z + kBeyond, 0};
                EXPECT_GE(Nearest(camera, far, on), kClear) << "bot " << bot << " at (" << on.x << ", " << on.z << ")";
            }
        }
    }
}

}  // namespace
}  // namespace devserver
