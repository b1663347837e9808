// SPDX-License-Identifier: MIT
// Spells FREE BEER!!! one character at a time, each in its own style.
#include "console/free_entry_cheer.h"

#include <array>
#include <string_view>

#include "console/styles.h"

namespace {

struct styled_char {
    std::string_view style;  // empty: the character keeps the style in force
    char character;
};

constexpr std::array<styled_char, 12> cheer = {{
    {red_bold, 'F'},
    {blue_bold, 'R'},
    {yellow, 'E'},
    {cyan_bold, 'E'},
    {{}, ' '},
    {green_bold, 'B'},
    {red_bold, 'E'},
    {yellow, 'E'},
    {cyan_bold, 'R'},
    {yellow, '!'},
    {red_bold, '!'},
    {cyan_bold, '!'},
}};

}  // namespace

void free_entry_cheer(std::ostream& out)
{
    for (const styled_char& c : cheer)
        out << c.style << c.character;
    out << '\n';
}
