// SPDX-License-Identifier: MIT
// The remark the program makes on each answer, by the band the answer falls in.
#pragma once

#include <cstddef>
#include <ostream>
#include <string_view>

// Writes the remarks on answer number `question` (1 to 7); the first five
// answers are single precision, the two prices double.
void write_answer_remarks(std::ostream& out, int question, float value);
void write_answer_remarks(std::ostream& out, int question, double value);

// The remark of band number `band` (from 0, in the order the bands are tested) of answer
// number `question`, or an empty text past its last band: the tests read a run's output back
// into bands with it, whatever the wording.
std::string_view remark_text(int question, std::size_t band);
