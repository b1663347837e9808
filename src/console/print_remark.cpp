// Writes a remark on a line of its own, after one empty line.
#include "console/print_remark.h"

#include "console/styles.h"

void print_remark(std::ostream& out, std::string_view text)
{
    out << '\n' << white_bold << text << '\n';
}
