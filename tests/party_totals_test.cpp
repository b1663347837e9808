// SPDX-License-Identifier: MIT
// The requirement and cost arithmetic: worked examples and the precision of each step.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>

#include "dialogue/party_totals.h"
#include "named_cases.h"

namespace {

struct arithmetic_case {
    const char* name;
    party_answers answers;
    float cases_needed;
    float cases_to_buy;
    double total_cost;
};

class Arithmetic : public testing::TestWithParam<arithmetic_case> {};

TEST_P(Arithmetic, GivesCasesAndCost)
{
    const arithmetic_case& c = GetParam();
    const party_totals totals = compute_totals(c.answers);
    EXPECT_EQ(totals.cases_needed, c.cases_needed);
    EXPECT_EQ(cases_to_buy(totals), c.cases_to_buy);
    EXPECT_EQ(totals.total_cost, c.total_cost);
    // A zero's sign shows in the report, so it is part of the count.
    EXPECT_EQ(std::signbit(totals.cases_needed), std::signbit(c.cases_needed));
    EXPECT_EQ(std::signbit(cases_to_buy(totals)), std::signbit(c.cases_to_buy));
}

const arithmetic_case arithmetic_cases[] = {
    {"Typical", {5, 30, 3, 4, 2, 20, 25}, 13, 13, 215},
    {"DoorMoneyCoversIt", {10, 100, 2, 5, 3, 15, 20}, 38.666668f, 39, -175},
    {"FreeEntryHalfCase", {0, 6, 6, 5, 1, 14, 14}, 6.5f, 7, 112},
    {"BottlesOutnumberCases", {2, 10, 2, 3, 5, 20, 24}, -2.5f, -2, 32},
    {"OneLonelyBeer", {1, 1, 1, 1, 0, 0, 1.5}, 1.0f / 24, 1, 0.5},
    {"AllZero", {}, 0, 0, 0},
    // No guests and no bottles, both answered -0: -0 cases less -0 bottles are +0 cases, so
    // even a count of zero bottles is taken off.
    {"MinusZeroBottlesOffMinusZeroCases", {5, -0.0f, 3, 4, -0.0f, 20, 25}, 0, 0, 0},
    {"JustOverAWholeCase", {0, 49, 1, 6, 0, 0, 10}, 12.25f, 13, 130},
    // 230,000,000 beers: divided by 24 they round down to a whole count, which a
    // multiplication by the float nearest 1/24 would round up past.
    {"DividedByTwentyFourNotMultiplied", {0, 1000000, 23, 10, 0, 0, 1}, 9583333, 9583333, 9583333},
    // 25 beers are 1.0416666 cases in single precision, which a bottle answered as 1.0416666
    // cancels exactly; the gross kept in double precision would leave a part case to buy.
    {"GrossCasesInSinglePrecisionBeforeTheCredit", {0, 25, 1, 1, 1.0416666f, 0, 1}, 0, 0, 0},
    // Part bottles are priced and credited as answered, not as whole bottles.
    {"PartBottlesPricedAsAnswered", {0, 10, 1, 1, 2.5f, 10, 0}, -2.08333325f, -2, 25},
    {"PartBottlesCreditedAsAnswered", {0, 1, 246, 1, 2.5f, 0, 10}, 7.75f, 8, 80},
    // A negative cover charge is money the host pays out at the door.
    {"NegativeCoverChargeAddsToTheCost", {-5, 10, 1, 1, 0, 0, 10}, 0.416666657f, 1, 60},
    // The door money comes off the beer before the liquor is added: at 10^16, where doubles
    // are 2 apart, the other order gives 10^16.
    {"DoorMoneyOffTheBeerBeforeTheLiquor", {1, 1, 48, 1, 1, 2.5, 1e16}, 1, 1, 10000000000000002},
};

INSTANTIATE_TEST_SUITE_P(WorkedExamples, Arithmetic, testing::ValuesIn(arithmetic_cases),
                         case_name);

TEST(ArithmeticPrecision, BeersMultiplyGuestsByRateFirstInSinglePrecision)
{
    // Hours times guests first, or a double-precision product, gives 0.023 instead.
    const party_totals totals = compute_totals({0, 0.1f, 0.1f, 2.3f, 0, 0, 0});
    EXPECT_EQ(totals.beers_consumed, 0.0230000019f);
}

TEST(ArithmeticPrecision, DoorMoneyIsASinglePrecisionProduct)
{
    const party_totals totals = compute_totals({0.1f, 3, 0, 0, 0, 0, 0});
    EXPECT_EQ(totals.cost_after_door, -0.30000001192092896);
    EXPECT_EQ(totals.total_cost, -0.30000001192092896);
}

std::string to_the_cent(double amount)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << amount;
    return text.str();
}

TEST(ArithmeticPrecision, MoneyKeepsItsCentsAtSevenFigures)
{
    // Single precision holds these prices only to the nearest quarter or half dollar.
    const party_totals totals = compute_totals({2.5f, 24, 1, 1, 3, 1234567.89, 7654321.01});
    EXPECT_EQ(cases_to_buy(totals), -2);
    EXPECT_EQ(to_the_cent(totals.liquor_cost), "3703703.67");
    EXPECT_EQ(to_the_cent(totals.beer_cost), "-15308642.02");
    EXPECT_EQ(to_the_cent(totals.cost_after_door), "-15308702.02");
    EXPECT_EQ(to_the_cent(totals.total_cost), "-11604998.35");
}

TEST(ArithmeticPrecision, FractionalAnswersEnterUnrounded)
{
    const party_totals totals = compute_totals({0, 2.5f, 0.5f, 1.5f, 0, 0, 0});
    EXPECT_EQ(totals.beers_consumed, 1.875f);
}

TEST(ArithmeticCredit, CountBetweenMinusOneAndZeroChargesNothing)
{
    const party_totals totals = compute_totals({0, 1, 1, 1, 1, 0, 30});
    EXPECT_EQ(totals.cases_needed, 1.0f / 24 - 1);
    EXPECT_EQ(cases_to_buy(totals), 0.0f);
    EXPECT_TRUE(std::signbit(cases_to_buy(totals))) << "the ceiling is negative zero";
    EXPECT_EQ(totals.beer_cost, 0.0);
}

TEST(ArithmeticCredit, SurplusBottlesCreditWholeCases)
{
    const party_totals totals = compute_totals({0, 0, 0, 0, 3, 10, 20});
    EXPECT_EQ(totals.beer_cost, -60.0);
    EXPECT_EQ(totals.liquor_cost, 30.0);
    EXPECT_EQ(totals.total_cost, -30.0);
}

TEST(ArithmeticOverflow, HugeAnswersOverflowTheSinglePrecisionProducts)
{
    const party_totals totals = compute_totals({0, 3e38f, 3e38f, 1, 0, 0, 1});
    EXPECT_TRUE(std::isinf(totals.cases_needed));
    EXPECT_TRUE(std::isinf(totals.total_cost));
}

}  // namespace
