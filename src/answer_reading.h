// SPDX-License-Identifier: MIT
// Reads one numeric answer by the program's own rule, the same with any C++ library and
// in constant memory however long the answer.
#pragma once

#include <istream>

// Skips the "C" locale's white space (blank, tab, line feed, vertical tab, form feed, carriage
// return), then takes characters for as long as they continue a number: an optional sign;
// digits 0 to 9 with at most one point, which may come first; once a digit has been taken, e
// or E, an optional sign and digits. The first character that does not continue it
// is left unread. Then, with the stream states formatted input uses:
// - an incomplete number (nothing, a sign or a point alone, an e without digits) gives 0 and
//   the failed state;
// - a number too large gives the largest finite value with its sign, and the failed state;
//   one too small gives the nearest value, 0 or a subnormal, and no failure;
// - meeting the end of input sets the end-of-file state; met before any number, in white
//   space or at once, it sets the failed state too and leaves `field` untouched;
// - a stream not good to begin with is left failed, `field` untouched;
// - an exception from the stream buffer leaves the stream bad and `field` untouched, and is
//   thrown on only if the stream's exceptions() asks for the bad state; thrown before the
//   number starts (at the first character or in white space), it fails the read too, which
//   then throws the stream's own failure if exceptions() asks for the failed state alone;
//   a thread's cancellation leaves the stream bad and always goes on.
// The point is always ".", whatever the stream's or the process's locale.
void read_answer(std::istream& in, float& field);
void read_answer(std::istream& in, double& field);
