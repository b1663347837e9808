// The greeting written at the start of every cycle, banner included.
#pragma once

#include <ostream>
#include <string_view>

// The program's name in slanted block letters: a leading line break, five
// rows of one width, and a last row of eight blanks.
extern const std::string_view banner;

void write_greeting(std::ostream& out);
