// SPDX-License-Identifier: MIT
// The remark the program makes on each answer, by the band the answer falls in.
#pragma once

#include <ostream>

// Writes the remarks on answer number `question` (1 to 7); the first five
// answers are single precision, the two prices double.
void write_answer_remarks(std::ostream& out, int question, float value);
void write_answer_remarks(std::ostream& out, int question, double value);
