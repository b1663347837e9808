// SPDX-License-Identifier: MIT
// Writes the case line and the money line, numbers grouped in thousands.
#include "dialogue/result_report.h"

#include <cmath>
#include <iomanip>

#include "console/group_thousands.h"
#include "console/joined_text.h"
#include "console/styles.h"

namespace {

constexpr std::string_view you_will_need = "You will need ";
constexpr std::string_view cases_for_the_night = " cases for the night.\n";
constexpr std::string_view your_cost_will_be = "Your cost will be ";
constexpr std::string_view you_will_make = "You will make ";
constexpr std::string_view dollar_sign = "$";
constexpr std::string_view dollars = " dollars.";

// Two empty lines after the last remark, then the case line up to its number.
constexpr std::string_view case_line_lead =
    joined_text<line_break, white_bold, line_break, you_will_need, green_bold>;
constexpr std::string_view case_line_end = joined_text<white_bold, cases_for_the_night>;
constexpr std::string_view cost_lead =
    joined_text<line_break, your_cost_will_be, red_bold, dollar_sign>;
constexpr std::string_view takings_lead =
    joined_text<line_break, you_will_make, green_bold, dollar_sign>;
// No line break: the recalculation question that follows ends the line.
constexpr std::string_view money_line_end = joined_text<white_bold, dollars>;

void write_case_line(std::ostream& out, float cases)
{
    out << case_line_lead << std::fixed << std::setprecision(0) << cases << case_line_end;
}

void write_money_line(std::ostream& out, std::string_view lead, double amount)
{
    out << lead << std::fixed << std::setprecision(2) << std::fabs(amount) << money_line_end;
}

}  // namespace

void write_report(std::ostream& out, const party_totals& totals)
{
    grouped_locale(out);
    write_case_line(out, cases_to_buy(totals));
    // Between 0 and 1 (or not a number) there is nothing worth saying.
    if (totals.total_cost >= 1)
        write_money_line(out, cost_lead, totals.total_cost);
    else if (totals.total_cost <= 0)
        write_money_line(out, takings_lead, totals.total_cost);
}
