// SPDX-License-Identifier: MIT
// The greeting written at the start of every cycle, banner included.
#pragma once

#include <ostream>
#include <string_view>

// The program's name in slanted block letters, drawn once with figlet's slant
// font: a leading line break, five rows padded to one width, and a last row of
// eight blanks.
inline constexpr std::string_view banner =
    "\n"
    "  ______      ____              _      __  \n"
    " /_  __/___ _/ / /___ _      __(_)____/ /__\n"
    "  / / / __ `/ / / __ \\ | /| / / / ___/ //_/\n"
    " / / / /_/ / / / /_/ / |/ |/ / / /__/ ,<   \n"
    "/_/  \\__,_/_/_/\\____/|__/|__/_/\\___/_/|_|  \n"
    "        ";

void write_greeting(std::ostream& out);
