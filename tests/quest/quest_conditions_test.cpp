// The condition formulas of the tables: operators, targets, malformed texts, values out of range, and parameters.
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "quest/quest_condition.h"

namespace kage {
namespace {

// The expression read as a plain number, as the evaluator gives it once the properties are in place.
double Number(std::string_view expression) { return std::stod(std::string(expression)); }

TEST(QuestConditionTest, OperatorsTargetsAndMalformedFormulas) {
    const struct {
        std::string_view formula;
        bool holds;
        int target;
    } cases[] = {
        {"35>=30", true, 30},
        {"29>=30", false, 30},
        {"10<=10", true, 10},
        {"10<10", false, 10},
        {"7==7", true, 7},
        {"3>3", false, 3},
        {"4>3", true, 3},
        {"12", false, 0},
        // The operator twice: false, the target still read.
        {"5>3>1", false, 3},
        // A target that is no number is 0.
        {"1>x", true, 0},
    };
    for (const auto& c : cases) {
        int target = -9;
        EXPECT_EQ(EvaluateCondition(c.formula, Number, target), c.holds) << c.formula;
        EXPECT_EQ(target, c.target) << c.formula;
    }
}

TEST(QuestConditionTest, ValuesBeyondAnIntSaturateAndNaNIsZero) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ConditionValue(std::nan("")), 0);
    EXPECT_EQ(ConditionValue(inf), std::numeric_limits<int>::max());
    EXPECT_EQ(ConditionValue(-inf), std::numeric_limits<int>::min());
    EXPECT_EQ(ConditionValue(1e12), std::numeric_limits<int>::max());
    EXPECT_EQ(ConditionValue(-2.9), -2);
    EXPECT_EQ(ConditionValue(2.9), 2);
    int target = 0;
    EXPECT_TRUE(EvaluateCondition(
        "x>=2000000000", [inf](std::string_view) { return inf; }, target));
    EXPECT_TRUE(EvaluateCondition(
        "x==0", [](std::string_view) { return std::nan(""); }, target));
}

TEST(QuestConditionTest, LongerParameterKeysAreReplacedFirst) {
    Map<std::string, int> levels;
    levels.Set("#GuildBuildLevel1", 4);
    levels.Set("#GuildBuildLevel10", 7);
    EXPECT_EQ(ReplaceParameters("#GuildBuildLevel10+#GuildBuildLevel1>=10", levels), "7+4>=10");
    EXPECT_EQ(ReplaceParameters("@Level>=3", {}), "@Level>=3");
}

}  // namespace
}  // namespace kage
