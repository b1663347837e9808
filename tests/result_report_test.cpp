// SPDX-License-Identifier: MIT
// The result report: the case line, the money line, and numbers grouped in thousands.
#include <gtest/gtest.h>

#include <limits>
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

TEST(ReportGrouping, TwoCyclesInARowReportAlike)
{
    const std::string thousand_cases = "0 1000 24 1 0 0 1\n";
    const dialogue_run run = run_dialogue_on(thousand_cases + "y\n" + thousand_cases + "n\n");
    const std::string report = case_line("1,000") + cost_line("1,000.00");
    EXPECT_EQ(count_of(run.output, report), 2u);
}

}  // namespace
