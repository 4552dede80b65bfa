// The wanderers' legs: a bot on its ring about the square walks round Elder Haru, the crate and the bench, never
// through them.
#include "devserver/wander.h"

#include <cmath>

#include <gmock/gmock.h>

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
    for (int bot = 0; bot < 6; ++bot) {
        const Place home = BotHome(bot);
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
    const Place home = BotHome(1);
    // As the server has the elder, whom the bot's circle passes within a body.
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

}  // namespace
}  // namespace devserver
