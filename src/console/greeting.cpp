// SPDX-License-Identifier: MIT
// Writes the welcome line, the banner and the introduction.
#include "console/greeting.h"

#include "console/joined_text.h"
#include "console/styles.h"

namespace {

constexpr std::string_view two_line_breaks = "\n\n";
constexpr std::string_view welcome = "Welcome to the ...";
constexpr std::string_view introduction =
    "Let's calculate your evening beer requirements...\n"
    "Note: 1 required case will be subtracted for each bottle purchased.\n";

// Two empty lines, the welcome with the banner ended by an empty line, the introduction.
constexpr std::string_view greeting =
    joined_text<two_line_breaks, green_bold, welcome, magenta_bold, banner, two_line_breaks,
                white_bold, introduction>;

}  // namespace

void write_greeting(std::ostream& out)
{
    out << greeting;
}
