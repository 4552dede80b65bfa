// One stat of a replicated object over its total, as every bar and number of HP and MP reads it.
#include "net/model/stat_value.h"

#include <gtest/gtest.h>

#include "net/model/game_obj.h"
#include "net/transport/var.h"
#include "support/base/log_capture.h"

namespace kage {
namespace {

// The total is the base maximum plus its addition. A total of 0 is shown as 1 and divided as 1, so
// 25 of nothing fills to 25, with no clamp to 1, and HasTotal is what tells the two apart.
TEST(StatValue, ASumOfEitherWidthIsReadQuietlyAndNoTotalIsShownAndDividedAsOne) {
    struct Case {
        int64_t hp, maxHp, maxHpAdd;
        // Chooses whether the three properties are stored as 64-bit or 32-bit values.
        bool wide;
        int64_t shown;
        double fill;
        bool hasTotal;
    };
    const Case cases[] = {
        {250, 800, 200, true, 1000, 0.25, true},
        {250, 800, 200, false, 1000, 0.25, true},
        // Before the maximum has come.
        {25, 0, 0, true, 1, 25, false},
        {0, 0, 0, false, 1, 0, false},
        // An addition that cancels the base.
        {10, 100, -100, true, 1, 10, false},
        // Past what 32 bits hold.
        {3'000'000'000, 6'000'000'000, 0, true, 6'000'000'000, 0.5, true},
    };
    for (const Case& c : cases) {
        LogCapture log;
        GameObj data;
        const auto set = [&](std::string_view name, int64_t value) {
            // The cast is taken only by the narrow cases, whose numbers fit an int; a case past 32
            // bits has to be wide.
            data.UpdateProperty(name, c.wide ? Var(VarType::Int64, value) : Var(VarType::Int, static_cast<int>(value)));
        };
        set("Hp", c.hp);
        set("MaxHp", c.maxHp);
        set("MaxHpAdd", c.maxHpAdd);
        const StatValue hp = HpOf(data);
        EXPECT_EQ(hp.current, c.hp) << c.hp << "/" << c.maxHp;
        EXPECT_EQ(hp.total, c.maxHp + c.maxHpAdd) << c.hp << "/" << c.maxHp;
        EXPECT_EQ(hp.ShownTotal(), c.shown) << c.hp << "/" << c.maxHp;
        EXPECT_DOUBLE_EQ(hp.Fill(), c.fill) << c.hp << "/" << c.maxHp;
        EXPECT_EQ(hp.HasTotal(), c.hasTotal) << c.hp << "/" << c.maxHp;
        // Neither width may log a mismatch of types.
        EXPECT_TRUE(log.Errors().empty()) << c.hp << "/" << c.maxHp;
    }
}

// The widths are mixed within one sum, 40 in 64 bits and 20 in 32, and the stray Hp must not find
// its way into the result.
TEST(StatValue, MpReadsItsOwnThree) {
    GameObj data;
    data.UpdateProperty("Mp", Var(VarType::Int, 30));
    data.UpdateProperty("MaxMp", Var(VarType::Int64, int64_t{40}));
    data.UpdateProperty("MaxMpAdd", Var(VarType::Int, 20));
    data.UpdateProperty("Hp", Var(VarType::Int, 1));
    const StatValue mp = MpOf(data);
    EXPECT_EQ(mp.current, 30);
    EXPECT_EQ(mp.total, 60);
}

}  // namespace
}  // namespace kage
