// SPDX-License-Identifier: MIT
// Grouping in threes, and its installation on an output stream.
#include "console/group_thousands.h"

std::string group_thousands::do_grouping() const
{
    return std::string(1, '\3');
}

void grouped_locale(std::ostream& out)
{
    out.imbue(std::locale(out.getloc(), new group_thousands));
}
