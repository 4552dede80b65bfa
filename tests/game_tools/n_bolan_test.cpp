#include "game_tools/n_bolan.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace kage {
namespace {

struct Case {
    const char* formula;
    double value;
};

TEST(NBolan, EvaluatesByPriorityAndAssociativity) {
    const Case cases[] = {
        {"-3+5", 2},    {"2^3^2", 512}, {"8/2/2", 2},      {"2*(3+4)", 14}, {"7%3", 1},
        {"-7%3", -1},   {"1.5*2", 3},   {"10-2-3", 5},     {"2+3*4^2", 50}, {"((1+2))*3", 9},
        {".5+5.", 5.5}, {"0-1", -1},    {"100+12*3", 136}, {"7.5%2", 1.5},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(NBolan::Calucate(c.formula), c.value) << c.formula;
}

TEST(NBolan, TextsThatAreNoFormulaGiveTheFailureValue) {
    // A minus sign is unary only at the start, blanks start a token that is no number, and a stray parenthesis
    // reaches the evaluation as an operand-less token. A ")" that empties the stack before more text must not read
    // past it either.
    for (const char* formula : {"2*-3", "(1+2", "1+2)", "1 + 2", "1.2.3", "", "-", "+", "2*", "(", ")", "#", "1)+2",
                                "1))2", "NaN", "1,5", "a+1", "1e5", "2^-1"})
        EXPECT_EQ(NBolan::Calucate(formula), NBolan::kFailure) << formula;
}

TEST(NBolan, DivisionByZeroIsNoFailureAndIntegersAreSafe) {
    EXPECT_TRUE(std::isinf(NBolan::Calucate("1/0")));
    EXPECT_TRUE(std::isnan(NBolan::Calucate("0/0")));
    EXPECT_EQ(NBolan::CalucateInt("1/0"), std::numeric_limits<int>::max());
    EXPECT_EQ(NBolan::CalucateInt("-1/0"), std::numeric_limits<int>::min());
    EXPECT_EQ(NBolan::CalucateInt("0/0"), 0);
    EXPECT_EQ(NBolan::CalucateInt("7/2"), 3);
    EXPECT_EQ(NBolan::CalucateInt("1 +"), -1);
    EXPECT_TRUE(std::isinf(NBolan::Calucate(std::string(400, '9'))));
}

TEST(NBolan, OrdersTokensAsPostfix) {
    EXPECT_EQ(NBolan::PreOrderToPostOrder("-3+5"), (List<std::string>{"0", "3", "-", "5", "+"}));
    EXPECT_EQ(NBolan::PreOrderToPostOrder("2^3^2"), (List<std::string>{"2", "3", "2", "^", "^"}));
    EXPECT_EQ(NBolan::PreOrderToPostOrder("1+2)"), (List<std::string>{"1", "2", "+", "#"}));
    EXPECT_EQ(NBolan::PreOrderToPostOrder("(1+2"), (List<std::string>{"1", "2", "+", "("}));
    EXPECT_TRUE(NBolan::IsLeftAssoc('%'));
    EXPECT_FALSE(NBolan::IsLeftAssoc('^'));
    EXPECT_FALSE(NBolan::IsOperator('('));
    EXPECT_EQ(NBolan::Compute(1, 2, '?'), 0);
}

}  // namespace
}  // namespace kage
