/*
 * Calls the helpers behind auto fight with plain values and no unit: one reads search radii from a
 * setting, one fills property values into a cost formula, one decides whether a cost can be paid.
 */
#include "unit/anim/internal/auto_fight_rules.h"

#include <gmock/gmock.h>

#include "combat/buff.h"

namespace kage {
namespace {

TEST(AutoFightRules, TheSearchRangeSettingGivesARadiusByModeAndSkipsWhatItCannotRead) {
    // The empty entry and the 9 without a radius are skipped, so keys 1, 3, 4 and 0 remain.
    const Map<int, float> radii = auto_fight::ParseSearchRange("1,20;3,7.5;;9;1,25; 4 , 8 ;x,3");
    EXPECT_EQ(radii.Count(), 4);
    EXPECT_FLOAT_EQ(radii.Get(1), 25);  // the later entry wins
    EXPECT_FLOAT_EQ(radii.Get(3), 7.5f);
    EXPECT_FLOAT_EQ(radii.Get(4), 8);
    EXPECT_FLOAT_EQ(radii.Get(0), 3);  // a mode that is no number counts as 0
    EXPECT_FALSE(radii.Contains(9));
    EXPECT_TRUE(auto_fight::ParseSearchRange("").IsEmpty());
}

TEST(AutoFightRules, EveryCostPlaceholderGetsItsOwnPropertyEvenWhereOneBeginsAnother) {
    const auto value = [](std::string_view property) {
        if (property == "Crit") return std::string("3");
        if (property == "CritDamage") return std::string("40");
        if (property == "Atk") return std::string("100");
        return std::string("0");
    };
    struct Case {
        const char* formula;
        const char* text;
    };
    // Replacing @Crit first would turn @CritDamage*2 into 3Damage*2. A token with # is left as it
    // stands.
    for (const Case& each : {Case{"@CritDamage*2+@Crit", "40*2+3"}, Case{"@Crit+@CritDamage", "3+40"},
                             Case{"@Atk*#Level", "100*#Level"}, Case{"@Ang+1", "0+1"}, Case{"50", "50"}})
        EXPECT_EQ(auto_fight::SubstituteTokens(each.formula, IBuff::BuffProp, value), each.text) << each.formula;
}

TEST(AutoFightRules, OnlyHealthManaAndAngerCostsCount) {
    struct Case {
        int kind, cost;
        bool met;
    };
    // The amounts held are 100, 60 and 0 for kinds 2, 3 and 5. A cost equal to the amount is met;
    // kind 1 is refused even at 0.
    for (const Case& each : {Case{2, 100, true}, Case{2, 101, false}, Case{3, 60, true}, Case{3, 61, false},
                             Case{5, 0, true}, Case{5, 1, false}, Case{1, 0, false}, Case{3, -1, true}})
        EXPECT_EQ(auto_fight::CostMet(each.kind, each.cost, 100, 60, 0), each.met) << each.kind << " " << each.cost;
}

}  // namespace
}  // namespace kage
