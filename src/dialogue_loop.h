// SPDX-License-Identifier: MIT
// The planning dialogue: cycles of questions, remarks and report until the user is done.
#pragma once

#include <istream>
#include <ostream>

#include "dialogue/party_answers.h"

// Asks the seven questions in turn, reading each answer and remarking on it.
// Once a read fails no later read takes anything, so those answers stay zero.
party_answers ask_questions(std::istream& in, std::ostream& out);

// Runs cycles until the user declines to recalculate, and flushes `out` at the
// end. Returns the exit status: 1 when output was lost, or when input ended or
// failed before a cycle's answers were all read; 0 otherwise. Flushing `out`
// before waiting for input is the input stream buffer's job, so that answers
// already buffered cost no write.
int run_dialogue(std::istream& in, std::ostream& out);
