// The arithmetic of the target frames: shields over the HP bar and the threat ball.
#include "screens/combat/internal/target_frame_rules.h"

#include <cmath>

#include <gtest/gtest.h>

namespace kage::target_frame {
namespace {

// When HP and absorb fit in the total, the first shield ends at their sum and the HP fill is given
// too: (500 + 300) / 1000 = 0.8, with HP at 0.5. When they exceed it, as 900 + 300 does, the
// second shield shows the absorb alone, 300 / 1000 = 0.3.
TEST(TargetFrameRules, ShieldsExtendTheHpOrShowTheAbsorbAlone) {
    struct Case {
        int64_t hp;
        double absorb;
        int64_t total;
        bool shield1;
        float fill1;
        bool shield2;
        float fill2;
        // Empty means that the rules leave the HP fill unset, which differs from a fill of 0.
        std::optional<float> hpFill;
    };
    const Case cases[] = {
        {500, 300, 1000, true, 0.8f, false, 0, 0.5f},
        {900, 300, 1000, false, 0, true, 0.3f, std::nullopt},
        {500, 0, 1000, false, 0, false, 0, std::nullopt},
        // A total of 0 counts as 1 rather than dividing by zero.
        {0, 50, 0, false, 0, true, 50, std::nullopt},
    };
    for (const Case& c : cases) {
        const ShieldLook look = Shields({c.hp, c.total}, c.absorb);
        EXPECT_EQ(look.shield1, c.shield1) << c.hp;
        EXPECT_FLOAT_EQ(look.shield1Fill, c.fill1) << c.hp;
        EXPECT_EQ(look.shield2, c.shield2) << c.hp;
        EXPECT_FLOAT_EQ(look.shield2Fill, c.fill2) << c.hp;
        EXPECT_EQ(look.hpFill.has_value(), c.hpFill.has_value()) << c.hp;
        if (look.hpFill && c.hpFill) {
            EXPECT_FLOAT_EQ(*look.hpFill, *c.hpFill);
        }
    }
}

TEST(TargetFrameRules, TheThreatBallGoesFromGreenThroughYellowToRed) {
    struct Case {
        double share;
        float red, green;
        const char* text;
    };
    // Green does not fall evenly: it loses 0.1667 between 0.4 and 0.45, but needs the whole way
    // from 0.75 to 1 to lose as much again.
    const Case cases[] = {{0.25, 0.8333333f, 1, "25%"},
                          {0.4, 1, 0.6666667f, "40%"},
                          {0.75, 1, 0.1666666f, "75%"},
                          {1, 1, 0, "100%"},
                          {0.45, 1, 0.5f, "45%"}};
    for (const Case& c : cases) {
        const std::optional<Color> colour = HateColour(c.share);
        ASSERT_TRUE(colour) << c.share;
        EXPECT_NEAR(colour->r, c.red, 1e-4) << c.share;
        EXPECT_NEAR(colour->g, c.green, 1e-4) << c.share;
        EXPECT_EQ(colour->b, 0);
        // As a float, 0.45 lies just under its decimal value, so cutting off the fraction instead
        // of rounding could give 44%.
        EXPECT_EQ(HateText(static_cast<float>(c.share)), c.text);
    }
    // Above a share of 1 there is no colour, yet the text still gives the real percentage.
    EXPECT_FALSE(HateColour(1.2));
    EXPECT_EQ(HateText(1.2f), "120%");
}

}  // namespace
}  // namespace kage::target_frame
