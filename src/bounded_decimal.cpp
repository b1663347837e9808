// SPDX-License-Identifier: MIT
// Keeps a decimal number's significant digits to a bound, and rounds it with the C library.
#include "bounded_decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <locale.h>  // newlocale
#include <stdlib.h>  // strtof_l, strtod_l

namespace {

locale_t c_locale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

template <typename T>
rounded<T> limited(T value)
{
    if (!std::isinf(value))
        return {value, false};
    return {std::copysign(std::numeric_limits<T>::max(), value), true};
}

}  // namespace

// The scale and the exponent are held to their limits by comparisons, not std::min or
// std::max, whose operands taken by reference would cost every digit a guarded frame under
// AddressSanitizer, unoptimised.
void bounded_decimal::add_digit(char digit, bool after_point)
{
    has_digits_ = true;
    if (kept_ == 0 && digit == '0') {
        // A leading zero is no significant digit; after the point it still moves the rest.
        if (after_point && scale_ > -scale_limit)
            --scale_;
        return;
    }
    if (kept_ < kept_digits) {
        digits_[kept_++] = digit;
        if (after_point)
            --scale_;
        return;
    }
    dropped_non_zero_ = dropped_non_zero_ || digit != '0';
    if (!after_point && scale_ < scale_limit)
        ++scale_;
}

void bounded_decimal::add_exponent_digit(char digit)
{
    exponent_ = exponent_ * 10 + (digit - '0');
    if (exponent_ > exponent_limit)
        exponent_ = exponent_limit;
}

void bounded_decimal::write(text& out) const
{
    char* at = out.data();
    if (negative_)
        *at++ = '-';
    if (kept_ == 0) {
        *at++ = '0';
        *at = '\0';
        return;
    }
    at = std::copy_n(digits_.data(), kept_, at);
    std::int64_t scale = scale_ + (exponent_negative_ ? -exponent_ : exponent_);
    if (dropped_non_zero_) {
        *at++ = '1';
        --scale;
    }
    if (scale != 0) {
        *at++ = 'e';
        at = std::to_chars(at, out.data() + out.size() - 1, scale).ptr;
    }
    *at = '\0';
}

rounded<float> bounded_decimal::to_float() const
{
    text written;
    write(written);
    return limited(strtof_l(written.data(), nullptr, c_locale()));
}

rounded<double> bounded_decimal::to_double() const
{
    text written;
    write(written);
    return limited(strtod_l(written.data(), nullptr, c_locale()));
}
