// SPDX-License-Identifier: MIT
// Numeric punctuation that groups integer digits in threes with commas.
#pragma once

#include <locale>
#include <ostream>
#include <string>

// Keeps the classic "." and ","; only the grouping differs. Built with a
// reference count of zero so the locale that receives it owns it.
class group_thousands : public std::numpunct<char> {
public:
    group_thousands() : std::numpunct<char>(std::size_t{0}) {}

protected:
    std::string do_grouping() const override;
};

// Gives the stream a copy of its locale whose numbers are grouped in thousands.
void grouped_locale(std::ostream& out);
