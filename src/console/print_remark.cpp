// SPDX-License-Identifier: MIT
// Writes a remark on a line of its own, after one empty line.
#include "console/print_remark.h"

#include "console/joined_text.h"
#include "console/styles.h"

namespace {

constexpr std::string_view remark_lead = joined_text<line_break, white_bold>;

}  // namespace

void print_remark(std::ostream& out, std::string_view text)
{
    out << remark_lead << text << '\n';
}
