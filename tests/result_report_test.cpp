// SPDX-License-Identifier: MIT
// The result report: the case line, the money line, and numbers grouped in thousands.
#include <gtest/gtest.h>

#include <limits>
#include <locale>
#include <sstream>

#include "dialogue/result_report.h"
#include "named_cases.h"
#include "test_support.h"

namespace {

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

std::string case_line(const std::string& count)
{
    return "\n" WHITE "\nYou will need " GREEN + count + WHITE " cases for the night.\n";
}

std::string cost_line(const std::string& amount)
{
    return "\nYour cost will be " RED "$" + amount + WHITE " dollars.";
}

std::string earnings_line(const std::string& amount)
{
    return "\nYou will make " GREEN "$" + amount + WHITE " dollars.";
}

std::string report_for(float cases_needed, double total_cost)
{
    party_totals totals;
    totals.cases_needed = cases_needed;
    totals.total_cost = total_cost;
    std::ostringstream out;
    write_report(out, totals);
    return out.str();
}

struct report_case {
    const char* name;
    float cases_needed;
    double total_cost;
    std::string expected;
};

class Report : public testing::TestWithParam<report_case> {};

TEST_P(Report, ReadsExactly)
{
    const report_case& c = GetParam();
    EXPECT_EQ(report_for(c.cases_needed, c.total_cost), c.expected);
}

const report_case report_cases[] = {
    {"Typical", 13, 215, case_line("13") + cost_line("215.00")},
    {"PartCaseRoundsUp", 12.25f, 325, case_line("13") + cost_line("325.00")},
    {"CountJustBelowZeroShowsMinusZero", -0.5f, 5, case_line("-0") + cost_line("5.00")},
    {"NegativeCountKeepsItsSign", -2.5f, 32, case_line("-2") + cost_line("32.00")},
    {"CostOfExactlyOne", 1, 1, case_line("1") + cost_line("1.00")},
    {"CostBelowOneSaysNothing", 1, 0.5, case_line("1")},
    {"CostJustBelowOneSaysNothing", 1, 0.999, case_line("1")},
    {"ZeroIsEarnings", 0, 0, case_line("0") + earnings_line("0.00")},
    {"MinusZeroIsEarningsWithoutSign", 0, -0.0, case_line("0") + earnings_line("0.00")},
    {"EarningsWithoutMinusSign", 39, -175, case_line("39") + earnings_line("175.00")},
    {"ThousandCasesGrouped", 1000, 1000, case_line("1,000") + cost_line("1,000.00")},
    {"NegativeThousandsGrouped", -1234.5f, -1234.5,
     case_line("-1,234") + earnings_line("1,234.50")},
    {"RoundingCarriesIntoANewGroup", 999, 999.996, case_line("999") + cost_line("1,000.00")},
    {"ThreeDigitsStayUngrouped", 999, 999.994, case_line("999") + cost_line("999.99")},
    {"TieRoundsToEvenDown", 1, 1.125, case_line("1") + cost_line("1.12")},
    {"TieRoundsToEvenUp", 1, 1.375, case_line("1") + cost_line("1.38")},
    {"SevenIntegerDigits", 123456, 1234567.891, case_line("123,456") + cost_line("1,234,567.89")},
    {"HugeAmount", 1, 1e20, case_line("1") + cost_line("100,000,000,000,000,000,000.00")},
    {"InfiniteCost", inf, inf, case_line("inf") + cost_line("inf")},
    {"InfiniteEarnings", -inf, -inf, case_line("-inf") + earnings_line("inf")},
    {"NotANumberSaysNothing", nan, nan, case_line("nan")},
};

INSTANTIATE_TEST_SUITE_P(Cases, Report, testing::ValuesIn(report_cases), case_name);

// Whole plans as typed, whose report tells the order and the precision of every step: sums
// near 10^16 and past it, where a dollar is below one step of a double; negative counts and
// prices, taken as typed; totals within a cent of breaking even, and of a dollar.
struct plan_case {
    const char* name;
    const char* answers;
    std::string report;
};

class ReportedPlan : public testing::TestWithParam<plan_case> {};

TEST_P(ReportedPlan, ReadsExactly)
{
    const plan_case& c = GetParam();
    const dialogue_run run = run_dialogue_on(std::string(c.answers) + "\nn\n");
    const std::string tail = run.output.substr(run.output.rfind("\n" WHITE "\nYou will need"));
    EXPECT_EQ(tail, c.report + expected_recalculation_question);
}

const plan_case plan_cases[] = {
    // 10^16 - 1 rounds back to 10^16, which + 3 rounds up to ...4; taken as beer - (door -
    // liquor), 10^16 + 2 would stay.
    {"DoorMoneyOffTheBeerThenTheLiquorAdded", "1 1 48 1 1 3 1e16",
     case_line("1") + cost_line("10,000,000,000,000,004.00")},
    {"DollarBelowOneStepOfTheSum", "1 1 48 1 1 2.5 1e16",
     case_line("1") + cost_line("10,000,000,000,000,002.00")},
    {"PastTheSixteenth", "0 48 1 1 1 1 3e16",
     case_line("1") + cost_line("30,000,000,000,000,000.00")},
    {"HugeCreditCancelsHugeLiquor", "0 0 0 0 3 1e300 1e300",
     case_line("-3") + earnings_line("0.00")},
    {"OverflowingCost", "0 48 1 1 1 1e308 1e308", case_line("1") + cost_line("inf")},
    {"OverflowingEarnings", "0 0 0 0 2 -1e308 1e308", case_line("-2") + earnings_line("inf")},
    {"OverflowsCancelToNotANumber", "0 0 0 0 2 1e308 1e308", case_line("-2")},
    // 4097 x 4097 is 16785409, 16785408 in single precision; times 3 hours it stays whole,
    // where hours times guests first would round to 50356228, a part case more.
    {"BeersGuestsByRateFirstInSinglePrecision", "0 4097 4097 3 0 0 1",
     case_line("2,098,176") + cost_line("2,098,176.00")},
    {"DoorMoneyInSinglePrecision", "4097 4097 0 0 0 0 0",
     case_line("0") + earnings_line("16,785,408.00")},
    // 2^24 cases less 1.5 bottles is a tie in single precision, which goes to the even 16777214.
    {"BottleCreditInSinglePrecision", "0 402653184 1 1 1.5 0 1",
     case_line("16,777,214") + cost_line("16,777,214.00")},
    {"NegativeBottlesCreditCasesAndLiquor", "5 30 3 4 -2 20 25",
     case_line("17") + cost_line("235.00")},
    {"NegativeBottlePrice", "5 30 3 4 2 -20 25", case_line("13") + cost_line("135.00")},
    {"NegativeCasePrice", "0 30 3 4 2 20 -25", case_line("13") + earnings_line("285.00")},
    {"NegativeGuests", "5 -30 3 4 2 20 25", case_line("-17") + earnings_line("235.00")},
    {"NegativeCoverCharge", "-5 30 3 4 2 20 25", case_line("13") + cost_line("515.00")},
    {"NegativeRateAndHours", "0 30 -3 -4 0 0 1", case_line("15") + cost_line("15.00")},
    {"TenthOfACentAboveBreakingEven", "0 0 0 0 1 0.001 0", case_line("-1")},
    {"LeastCostAboveBreakingEven", "0 0 0 0 1 5e-324 0", case_line("-1")},
    {"TenthOfACentBelowBreakingEven", "0 0 0 0 1 -0.001 0",
     case_line("-1") + earnings_line("0.00")},
    {"HalfACentBelowBreakingEven", "0 0 0 0 1 -0.005 0", case_line("-1") + earnings_line("0.01")},
    // A cent's case less a cent at the door in single precision, a little less than a cent.
    {"CentLessTheSinglePrecisionCent", "0.01 1 24 1 0 0 0.01", case_line("1")},
    {"JustBelowADollar", "0 0 0 0 1 0.99999999999999989 0", case_line("-1")},
    {"ADollar", "0 0 0 0 1 1 0", case_line("-1") + cost_line("1.00")},
};

INSTANTIATE_TEST_SUITE_P(Plans, ReportedPlan, testing::ValuesIn(plan_cases), case_name);

TEST(ReportGrouping, SecondReportOnTheSameStreamIsGroupedTheSame)
{
    party_totals totals;
    totals.cases_needed = 1234567;
    totals.total_cost = 1234567.5;
    std::ostringstream out;
    write_report(out, totals);
    const std::string first = out.str();
    write_report(out, totals);
    EXPECT_EQ(out.str(), first + first);
    EXPECT_EQ(first, case_line("1,234,567") + cost_line("1,234,567.50"));
}

// Punctuation such as de_DE's: groups of three with '.', and ',' before the decimals.
struct dot_grouping : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(ReportGrouping, StreamThatGroupsAlreadyIsRegroupedWithCommas)
{
    party_totals totals;
    totals.cases_needed = 1234;
    totals.total_cost = 1234.5;
    std::ostringstream out;
    out.imbue(std::locale(std::locale::classic(), new dot_grouping));
    write_report(out, totals);
    EXPECT_EQ(out.str(), case_line("1,234") + cost_line("1,234.50"));
}

// Every stream reported on gets the grouping, not only the first one in the process.
TEST(ReportGrouping, EveryStreamReportedOnIsGrouped)
{
    party_totals totals;
    totals.cases_needed = 1234567;
    totals.total_cost = 1234567.5;
    for (const char* stream : {"first", "second"}) {
        std::ostringstream out;
        write_report(out, totals);
        EXPECT_EQ(out.str(), case_line("1,234,567") + cost_line("1,234,567.50")) << stream;
    }
}

TEST(ReportGrouping, TwoCyclesInARowReportAlike)
{
    const std::string thousand_cases = "0 1000 24 1 0 0 1\n";
    const dialogue_run run = run_dialogue_on(thousand_cases + "y\n" + thousand_cases + "n\n");
    const std::string report = case_line("1,000") + cost_line("1,000.00");
    EXPECT_EQ(count_of(run.output, report), 2u);
}

}  // namespace
