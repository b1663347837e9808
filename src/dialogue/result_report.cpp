// Writes the case line and the money line, numbers grouped in thousands.
#include "dialogue/result_report.h"

#include <cmath>
#include <iomanip>

#include "console/group_thousands.h"
#include "console/styles.h"

namespace {

void write_case_line(std::ostream& out, float cases)
{
    out << "You will need " << green_bold << std::fixed << std::setprecision(0)
        << cases << white_bold << " cases for the night.\n";
}

void write_money_line(std::ostream& out, const char* lead, std::string_view style,
                      double amount)
{
    out << '\n' << lead << style << '$' << std::fixed << std::setprecision(2)
        << std::fabs(amount) << white_bold << " dollars.";
}

}  // namespace

void write_report(std::ostream& out, const party_totals& totals)
{
    grouped_locale(out);
    out << '\n' << white_bold << '\n';
    write_case_line(out, cases_to_buy(totals));
    // Between 0 and 1 (or not a number) there is nothing worth saying.
    if (totals.total_cost >= 1)
        write_money_line(out, "Your cost will be ", red_bold, totals.total_cost);
    else if (totals.total_cost <= 0)
        write_money_line(out, "You will make ", green_bold, totals.total_cost);
}
