// SPDX-License-Identifier: MIT
// A decimal number taken digit by digit in constant memory, however long, that still rounds
// exactly as the whole number would to single or double precision. Its tests are those of the
// reading rule, in tests/answer_reading_test.cpp, which reach it through read_answer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

template <typename T>
struct rounded {
    T value;
    bool too_large;  // the value was then the largest finite one, with the number's sign
};

class bounded_decimal {
public:
    void set_negative() { negative_ = true; }
    // A digit of the number itself, before or after its point.
    void add_digit(char digit, bool after_point);
    void set_exponent_negative() { exponent_negative_ = true; }
    void add_exponent_digit(char digit);

    bool has_digits() const { return has_digits_; }

    // Correctly rounded to nearest, ties to even, whatever the process's numeric locale.
    rounded<float> to_float() const;
    rounded<double> to_double() const;

private:
    // A value halfway between two doubles has at most 768 significant digits, so once that
    // many are kept, the rest matter only in whether any of them is non-zero.
    static constexpr std::size_t kept_digits = 768;
    // The power of ten the digits give stops growing here, so that adding the exponent cannot
    // overflow: an answer of more digits would take days to send at a gigabyte a second.
    static constexpr std::int64_t scale_limit = 1'000'000'000'000'000;
    // Past this an exponent puts any number of fewer digits than `scale_limit` far out of
    // double's range either way.
    static constexpr std::int64_t exponent_limit = 10 * scale_limit;

    // The sign, the kept digits, a trailing 1 standing for any non-zero digit dropped, and a
    // power of ten, written for the C library to convert. There is room for the widest power
    // an int64 can hold (a sign and 19 digits) with the e before it and the NUL after, so the
    // power is written as it is, never cut short.
    using text = std::array<char, 1 + kept_digits + 1 + 1 + 20 + 1>;
    void write(text& out) const;

    bool negative_ = false;
    bool has_digits_ = false;
    std::array<char, kept_digits> digits_;  // only the first kept_ are set
    std::size_t kept_ = 0;
    bool dropped_non_zero_ = false;
    // The power of ten the kept digits, read as a whole number, are scaled by.
    std::int64_t scale_ = 0;
    bool exponent_negative_ = false;
    std::int64_t exponent_ = 0;
};
