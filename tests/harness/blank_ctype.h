// SPDX-License-Identifier: MIT
// A locale's own idea of white space, for checking that the program keeps to its own.
#pragma once

#include <locale>
#include <vector>

// The classic character classes, but for `Blank`, which counts as white space too.
template <char Blank>
class counts_as_blank : public std::ctype<char> {
public:
    counts_as_blank() : std::ctype<char>(table()) {}

private:
    static const mask* table()
    {
        static const std::vector<mask> marks = [] {
            std::vector<mask> classic(classic_table(), classic_table() + table_size);
            classic[static_cast<unsigned char>(Blank)] |= space;
            return classic;
        }();
        return marks.data();
    }
};
