// SPDX-License-Identifier: MIT
// The remarks an answer draws, given in double precision and taken in its question's own.
#pragma once

#include <sstream>
#include <string>

#include "dialogue/answer_remarks.h"

// The first answers are counts in single precision; the two prices, from this one on, double.
inline constexpr int first_price_question = 6;

inline std::string remarks_on(int question, double value)
{
    std::ostringstream out;
    if (question < first_price_question)
        write_answer_remarks(out, question, static_cast<float>(value));
    else
        write_answer_remarks(out, question, value);
    return out.str();
}
