// SPDX-License-Identifier: MIT
// Reads one numeric answer by the program's own rule, the same with any C++ library and
// in constant memory however long the answer.
#pragma once

#include <istream>

// Skips white space, then takes characters for as long as they continue a number: an
// optional sign; digits with at most one point, which may come first; once a digit has been
// taken, e or E, an optional sign and digits. The first character that does not continue it
// is left unread. Then, with the stream states formatted input uses:
// - an incomplete number (nothing, a sign or a point alone, an e without digits) gives 0 and
//   the failed state;
// - a number too large gives the largest finite value with its sign, and the failed state;
//   one too small gives the nearest value, 0 or a subnormal, and no failure;
// - meeting the end of input sets the end-of-file state, and the failed one if nothing
//   was there to read;
// - a stream not good to begin with is left failed, `field` untouched.
// The point is always ".", whatever the stream's or the process's locale.
void read_answer(std::istream& in, float& field);
void read_answer(std::istream& in, double& field);
