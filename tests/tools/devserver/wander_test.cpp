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

}  // namespace
}  // namespace devserver
