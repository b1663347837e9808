// SPDX-License-Identifier: MIT
// The reading rule for answers, applied straight to the stream buffer.
#include "answer_reading.h"

#include <exception>
#include <ios>
#include <istream>
#include <optional>
#include <streambuf>

#include "bounded_decimal.h"

namespace {

using traits = std::istream::traits_type;
using int_type = std::istream::int_type;

// What the stream buffer gives for `c`, as traits::to_int_type does. Every character of a
// number passes these tests, so they take nothing by reference: unoptimised, under
// AddressSanitizer, a temporary whose address is taken costs each call a guarded frame.
constexpr int_type code_of(char c)
{
    return static_cast<unsigned char>(c);
}

bool is(int_type c, char wanted)
{
    return c == code_of(wanted);
}

bool is_digit(int_type c)
{
    return c >= code_of('0') && c <= code_of('9');
}

// The white space of the "C" locale, whatever the stream's locale says.
bool is_white_space(int_type c)
{
    return is(c, ' ') || is(c, '\t') || is(c, '\n') || is(c, '\v') || is(c, '\f') || is(c, '\r');
}

bool is_end(int_type c)
{
    return traits::eq_int_type(c, traits::eof());
}

// Takes the number's characters from `buffer` into `number`, up to the first that does not
// continue it, which is returned unread. True when they make a whole number.
class number_scan {
public:
    explicit number_scan(std::streambuf& buffer) : buffer_(buffer), c_(buffer.sgetc()) {}

    bool take(bounded_decimal& number)
    {
        if (take_sign())
            number.set_negative();
        bool after_point = false;
        for (;; next()) {
            if (is_digit(c_))
                number.add_digit(traits::to_char_type(c_), after_point);
            else if (is(c_, '.') && !after_point)
                after_point = true;
            else
                break;
        }
        if (!number.has_digits() || !(is(c_, 'e') || is(c_, 'E')))
            return number.has_digits();
        next();
        if (take_sign())
            number.set_exponent_negative();
        bool exponent_digits = false;
        for (; is_digit(c_); next()) {
            number.add_exponent_digit(traits::to_char_type(c_));
            exponent_digits = true;
        }
        return exponent_digits;
    }

    bool at_end() const { return is_end(c_); }

private:
    void next() { c_ = buffer_.snextc(); }

    // True for a minus sign, which it takes, as it does a plus sign.
    bool take_sign()
    {
        const bool minus = is(c_, '-');
        if (minus || is(c_, '+'))
            next();
        return minus;
    }

    std::streambuf& buffer_;
    int_type c_;
};

// Leaves `buffer` at the first character that is not white space; false at the end of input.
bool skip_white_space(std::streambuf& buffer)
{
    int_type c = buffer.sgetc();
    while (is_white_space(c))
        c = buffer.snextc();
    return !is_end(c);
}

// Takes the number, which starts at the buffer's next character; returns the states it calls for.
template <typename T>
std::ios_base::iostate take_number(std::streambuf& buffer, T& field,
                                   rounded<T> (bounded_decimal::*rounding)() const)
{
    bounded_decimal number;
    number_scan scan(buffer);
    const bool whole = scan.take(number);
    std::ios_base::iostate state = scan.at_end() ? std::ios_base::eofbit : std::ios_base::goodbit;
    if (!whole) {
        field = 0;
        return state | std::ios_base::failbit;
    }
    const rounded<T> converted = (number.*rounding)();
    field = converted.value;
    return converted.too_large ? state | std::ios_base::failbit : state;
}

// Sets the bad state without the stream throwing its own failure for it.
void set_bad_quietly(std::istream& in)
{
    const std::ios_base::iostate wanted = in.exceptions();
    in.exceptions(std::ios_base::goodbit);
    in.setstate(std::ios_base::badbit);
    // Restoring the mask on a bad stream throws the stream's own failure, not the buffer's.
    try {
        in.exceptions(wanted);
    } catch (const std::ios_base::failure&) {
    }
}

// Runs `step`, which reads the stream buffer, as formatted input does: if the buffer throws,
// the stream goes bad, and the exception goes on only if the stream's exceptions() asks for
// the bad state. An exception of no C++ type, such as a thread's cancellation, always goes
// on, or the process would abort; the C++ runtime gives no exception_ptr for one. Gives what
// `step` returns, or nothing when the buffer threw.
template <typename Step>
auto survives_buffer(std::istream& in, Step step) -> std::optional<decltype(step())>
{
    try {
        return step();
    } catch (...) {
        set_bad_quietly(in);
        if (!std::current_exception() || (in.exceptions() & std::ios_base::badbit))
            throw;
        return std::nullopt;
    }
}

template <typename T>
void read_number(std::istream& in, T& field, rounded<T> (bounded_decimal::*rounding)() const)
{
    // Checks the stream is good and flushes any tied stream; the skipping is done here.
    const std::istream::sentry ready(in, true);
    if (!ready)
        return;
    std::streambuf& buffer = *in.rdbuf();
    const std::optional<bool> found = survives_buffer(in, [&] { return skip_white_space(buffer); });
    // A buffer that throws before the number starts fails the read too, as it does in the
    // sentry of formatted input, which skips the white space there.
    if (!found) {
        in.setstate(std::ios_base::failbit);
        return;
    }
    if (!*found) {
        in.setstate(std::ios_base::eofbit | std::ios_base::failbit);
        return;
    }
    const std::optional<std::ios_base::iostate> state =
        survives_buffer(in, [&] { return take_number(buffer, field, rounding); });
    if (state)
        in.setstate(*state);
}

}  // namespace

void read_answer(std::istream& in, float& field)
{
    read_number(in, field, &bounded_decimal::to_float);
}

void read_answer(std::istream& in, double& field)
{
    read_number(in, field, &bounded_decimal::to_double);
}
