// SPDX-License-Identifier: MIT
// The reading rule for one answer: what a field gets, the stream's state, and what is left
// for the next read, whole or split across reads, however long the answer.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstring>
#include <istream>
#include <iterator>
#include <limits>
#include <locale>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "answer_reading.h"
#include "blank_ctype.h"
#include "flush_counter.h"
#include "named_cases.h"
#include "repeated_input.h"
#include "trickle_buffer.h"

namespace {

enum class precision { single, twice };

constexpr auto good = std::ios_base::goodbit;
constexpr auto eof = std::ios_base::eofbit;
constexpr auto fail = std::ios_base::failbit;

// What one read leaves: the field's bits, the stream's state and the characters not taken.
struct reading {
    double value;
    std::ios_base::iostate state;
    std::string rest;

    bool operator==(const reading& other) const
    {
        return std::memcmp(&value, &other.value, sizeof value) == 0 && state == other.state &&
               rest == other.rest;
    }
};

std::ostream& operator<<(std::ostream& os, const reading& r)
{
    return os << "value " << std::hexfloat << r.value << ", state " << r.state << ", rest \""
              << r.rest << '"';
}

std::string rest_of(std::istream& in)
{
    return {std::istreambuf_iterator<char>(in.rdbuf()), {}};
}

// What every field holds before the read, so that a field left untouched shows apart from
// one set to 0.
constexpr double before = 42;

// Reads into a field of the given precision with `read`, which takes the stream and the field.
template <typename Read>
reading read_with(std::istream& in, precision p, Read read)
{
    double value = before;
    if (p == precision::single) {
        float field = before;
        read(in, field);
        value = field;
    } else {
        read(in, value);
    }
    const std::ios_base::iostate state = in.rdstate();
    return {value, state, rest_of(in)};
}

const auto program_reads = [](std::istream& in, auto& field) { read_answer(in, field); };

reading read_whole(const std::string& input, precision p)
{
    std::istringstream in(input);
    return read_with(in, p, program_reads);
}

reading read_trickled(const std::string& input, precision p)
{
    trickle_buffer buffer(input);
    std::istream in(&buffer);
    return read_with(in, p, program_reads);
}

struct rule_case {
    const char* name;
    std::string input;
    precision field;
    reading expected;
};

class ReadingRule : public testing::TestWithParam<rule_case> {};

TEST_P(ReadingRule, GivesThisValueStateAndRestWholeOrSplitAtEveryByte)
{
    const rule_case& c = GetParam();
    EXPECT_EQ(read_whole(c.input, c.field), c.expected);
    EXPECT_EQ(read_trickled(c.input, c.field), c.expected);
}

constexpr precision single = precision::single;
constexpr precision twice = precision::twice;
constexpr double flt_max = FLT_MAX;
constexpr double single_subnormal = std::numeric_limits<float>::denorm_min();
constexpr double double_subnormal = std::numeric_limits<double>::denorm_min();

const rule_case rule_cases[] = {
    {"Integer", "25 ", single, {25, good, " "}},
    {"PlusSign", "+3\n", single, {3, good, "\n"}},
    {"MinusSign", "-7\n", twice, {-7, good, "\n"}},
    {"MinusZeroKeepsItsSign", "-0 ", single, {-0.0, good, " "}},
    {"LeadingZeros", "0007 ", single, {7, good, " "}},
    {"PointFirst", ".5 ", single, {0.5, good, " "}},
    {"PointLast", "5. ", single, {5, good, " "}},
    {"SignThenPoint", "-.25 ", twice, {-0.25, good, " "}},
    {"SecondPointEndsIt", "1.5.3 ", single, {1.5, good, ".3 "}},
    {"Exponent", "2e1 ", single, {20, good, " "}},
    {"CapitalExponentAndSign", "1.5E-1 ", single, {0.15f, good, " "}},
    {"ExponentPlusSign", "1e+2 ", twice, {100, good, " "}},
    {"PointInExponentEndsIt", "1e2.5 ", single, {100, good, ".5 "}},
    {"SignAfterExponentDigitsEndsIt", "1e2+3 ", single, {100, good, "+3 "}},
    {"DecimalsInDoubleRoundOnce", "0.1 ", twice, {0.1, good, " "}},
    {"SingleRoundsToNearest", "5.0000001 ", single, {5, good, " "}},
    {"LettersAfterNumberAreLeft", "5abc ", single, {5, good, "abc "}},
    {"HexDigitLetterIsLeft", "5F ", single, {5, good, "F "}},
    {"HexPrefixIsLeft", "0x10 ", single, {0, good, "x10 "}},
    {"BinaryExponentLetterIsLeft", "12p3 ", single, {12, good, "p3 "}},
    {"InfinityLetterIsLeft", "5i ", single, {5, good, "i "}},
    {"NanLetterIsLeft", "5n ", single, {5, good, "n "}},
    {"CommaIsLeft", "1,5 ", single, {1, good, ",5 "}},
    // The bytes beside the digits are no digits.
    {"ColonIsNoDigit", "5:3 ", single, {5, good, ":3 "}},
    {"SlashIsNoDigit", "5/3 ", twice, {5, good, "/3 "}},
    {"OnlyEStartsAnExponent", "2d1 ", single, {2, good, "d1 "}},
    {"Inf", "inf ", single, {0, fail, "inf "}},
    {"Nan", "nan ", twice, {0, fail, "nan "}},
    {"Word", "free ", single, {0, fail, "free "}},
    {"ExponentWithoutDigits", "5e ", single, {0, fail, " "}},
    {"ExponentSignWithoutDigits", "5e- ", twice, {0, fail, " "}},
    {"ExponentThenLetter", "5ex ", single, {0, fail, "x "}},
    {"ExponentFirst", "e5 ", single, {0, fail, "e5 "}},
    {"PointAlone", ". ", single, {0, fail, " "}},
    {"PointThenExponent", ".e5 ", single, {0, fail, "e5 "}},
    {"SignAlone", "+ ", single, {0, fail, " "}},
    {"TwoSigns", "+-5 ", single, {0, fail, "-5 "}},
    {"SingleTooLarge", "1e39 ", single, {flt_max, fail, " "}},
    {"SingleTooLargeNegative", "-1e39 ", single, {-flt_max, fail, " "}},
    {"SingleJustBelowOverflow", "3.4028235e38 ", single, {flt_max, good, " "}},
    {"DoubleTakesWhatSingleCannot", "1e39 ", twice, {1e39, good, " "}},
    {"DoubleTooLarge", "1e309 ", twice, {DBL_MAX, fail, " "}},
    {"DoubleTooLargeNegative", "-1e309 ", twice, {-DBL_MAX, fail, " "}},
    {"HugeExponent", "1e99999999999999999999999 ", single, {flt_max, fail, " "}},
    {"ZeroWithHugeExponent", "0e99999999999999999999999 ", twice, {0, good, " "}},
    {"SingleUnderflowIsZero", "1e-50 ", single, {0, good, " "}},
    {"NegativeUnderflowIsMinusZero", "-1e-50 ", single, {-0.0, good, " "}},
    {"SingleSubnormal", "1e-45 ", single, {single_subnormal, good, " "}},
    {"DoubleUnderflowIsZero", "1e-400 ", twice, {0, good, " "}},
    {"DoubleSubnormal", "5e-324 ", twice, {double_subnormal, good, " "}},
    {"EveryKindOfWhiteSpaceIsSkipped", " \t\r\n\v\f5 ", single, {5, good, " "}},
    // Empty lines, as an extra Enter makes them, are white space like any other.
    {"EmptyLinesAreSkipped", "\n\n\n5 ", single, {5, good, " "}},
    {"EmptyLinesEndedByCarriageReturnsAreSkipped", "\r\n\r\n5 ", twice, {5, good, " "}},
    {"NulIsNoWhiteSpace",
     std::string("\0"
                 "5 ",
                 3),
     single,
     {0, fail,
      std::string("\0"
                  "5 ",
                  3)}},
    {"NoBreakSpaceByteIsNoWhiteSpace",
     "\xa0"
     "5 ",
     twice,
     {0, fail,
      "\xa0"
      "5 "}},
    {"ByteFFIsAByte", "\xff ", single, {0, fail, "\xff "}},
    // An exponent past 2^31 counts in full, not wrapped through a narrower integer.
    {"ExponentPastTwoToThe31", "1e3000000000 ", twice, {DBL_MAX, fail, " "}},
    {"NegativeExponentPastTwoToThe31", "1e-3000000000 ", twice, {0, good, " "}},
    {"EndRightAfterNumber", "25", twice, {25, eof, ""}},
    {"EndRightAfterTooLarge", "1e39", single, {flt_max, eof | fail, ""}},
    {"EndRightAfterTooLargeNegative", "-1e309", twice, {-DBL_MAX, eof | fail, ""}},
    {"EndInExponent", "5e", single, {0, eof | fail, ""}},
    {"EndAfterSign", "-", single, {0, eof | fail, ""}},
    {"EndInWhiteSpace", " \n\t", single, {before, eof | fail, ""}},
    {"NoInput", "", twice, {before, eof | fail, ""}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReadingRule, testing::ValuesIn(rule_cases), case_name);

// Every string of up to five characters that matter to the rule, then numbers from a fixed
// pseudo-random sequence whose digits and exponents reach rounding, overflow and underflow.
std::vector<std::string> reference_tokens()
{
    const std::string alphabet = "05.eE+-x ";
    std::vector<std::string> tokens = {""};
    for (std::size_t from = 0, length = 1; length <= 5; ++length) {
        const std::size_t to = tokens.size();
        for (std::size_t i = from; i < to; ++i)
            for (const char c : alphabet)
                tokens.push_back(tokens[i] + c);
        from = to;
    }
    std::minstd_rand random(20261215);
    const auto below = [&](unsigned n) { return static_cast<unsigned>(random() % n); };
    for (int i = 0; i < 20'000; ++i) {
        std::string token = below(4) == 0 ? "-" : "";
        const unsigned digits = 1 + below(40);
        const unsigned point = below(digits + 8);
        for (unsigned d = 0; d < digits; ++d) {
            if (d == point)
                token += '.';
            token += static_cast<char>('0' + below(10));
        }
        if (below(2) == 0) {
            token += below(2) == 0 ? "e-" : "e";
            token += std::to_string(below(400));
        }
        if (below(2) == 0)
            token += ' ';
        tokens.push_back(token);
    }
    return tokens;
}

const auto library_reads = [](std::istream& in, auto& field) { in >> field; };

TEST(ReadingReference, AgreesWithTheLibrarysExtractionWhereThatFollowsTheRule)
{
#ifdef _LIBCPP_VERSION
    GTEST_SKIP() << "libc++'s extraction follows a rule of its own";
#endif
    for (const std::string& token : reference_tokens()) {
        for (const precision p : {single, twice}) {
            std::istringstream in(token);
            ASSERT_EQ(read_whole(token, p), read_with(in, p, library_reads))
                << '"' << token << "\" in " << (p == single ? "single" : "double");
        }
    }
}

// A number exactly halfway between two neighbours of the precision: an odd multiple of a
// power of two, odd_multiple / 2^binary_places, which has that many decimal places.
struct tie_case {
    const char* name;
    precision field;
    std::uint64_t odd_multiple;
    int binary_places;
    std::size_t significant_digits;
    double below;
    double above;
    double even;
};

// The decimal digits of odd_multiple * 5^binary_places, a tie's digits without its point.
std::string tie_digits(const tie_case& c)
{
    std::string reversed;
    for (std::uint64_t rest = c.odd_multiple; rest > 0; rest /= 10)
        reversed += static_cast<char>('0' + rest % 10);
    for (int i = 0; i < c.binary_places; ++i) {
        int carry = 0;
        for (char& digit : reversed) {
            const int product = (digit - '0') * 5 + carry;
            digit = static_cast<char>('0' + product % 10);
            carry = product / 10;
        }
        for (; carry > 0; carry /= 10)
            reversed += static_cast<char>('0' + carry % 10);
    }
    return {reversed.rbegin(), reversed.rend()};
}

// The most significant digits a tie between two doubles can have: the halfway point just
// below twice the smallest normal double, (2^54 - 1) / 2^1075, has 768.
constexpr std::size_t longest_tie_digits = 768;

// The tie's digits, then `more` after a point, then the power of ten that places them.
std::string tie_answer(const tie_case& c, const std::string& digits, const std::string& more)
{
    const std::string exponent = c.binary_places == 0 ? "" : "e-" + std::to_string(c.binary_places);
    return digits + "." + more + exponent + " ";
}

class Tie : public testing::TestWithParam<tie_case> {};

TEST_P(Tie, GoesToTheEvenNeighbour)
{
    const tie_case& c = GetParam();
    const std::string digits = tie_digits(c);
    ASSERT_EQ(digits.size(), c.significant_digits);
    EXPECT_EQ(read_whole(tie_answer(c, digits, ""), c.field), (reading{c.even, good, " "}));
}

TEST_P(Tie, IsTippedUpByANonZeroDigitFarOn)
{
    const tie_case& c = GetParam();
    const std::string far_on = std::string(1'000'000, '0') + "1";
    EXPECT_EQ(read_whole(tie_answer(c, tie_digits(c), far_on), c.field),
              (reading{c.above, good, " "}));
}

// Zeros past the longest tie there is, which the reader need not keep, still leave a tie.
TEST_P(Tie, StaysATieThoughZerosFollowPastTheLongestTie)
{
    const tie_case& c = GetParam();
    const std::string digits = tie_digits(c);
    const std::string zeros(longest_tie_digits - digits.size() + 1000, '0');
    EXPECT_EQ(read_whole(tie_answer(c, digits, zeros), c.field), (reading{c.even, good, " "}));
}

// The first digit past the longest tie is the one that tips it, and zeros follow it.
TEST_P(Tie, IsTippedUpByTheFirstDigitPastTheLongestTieThoughZerosFollow)
{
    const tie_case& c = GetParam();
    const std::string digits = tie_digits(c);
    const std::string tail = std::string(longest_tie_digits - digits.size(), '0') + "10";
    EXPECT_EQ(read_whole(tie_answer(c, digits, tail), c.field), (reading{c.above, good, " "}));
}

TEST_P(Tie, GoesDownWhenJustBelow)
{
    const tie_case& c = GetParam();
    std::string digits = tie_digits(c);
    --digits.back();
    EXPECT_EQ(read_whole(tie_answer(c, digits, std::string(1000, '9')), c.field),
              (reading{c.below, good, " "}));
}

constexpr double single_min_normal = FLT_MIN;
constexpr double double_min_normal = DBL_MIN;

const tie_case tie_cases[] = {
    {"Single", single, 16777217, 0, 8, 16777216, 16777218, 16777216},
    {"Double", twice, 9007199254740993, 0, 16, 9007199254740992.0, 9007199254740994.0,
     9007199254740992.0},
    // Halfway between two and three times the smallest subnormal.
    {"SingleSubnormal", single, 5, 150, 106, 2 * single_subnormal, 3 * single_subnormal,
     2 * single_subnormal},
    {"DoubleSubnormal", twice, 5, 1075, 753, 2 * double_subnormal, 3 * double_subnormal,
     2 * double_subnormal},
    // Halfway between the largest value below twice the smallest normal and that: the longest
    // ties there are, of 113 and 768 significant digits.
    {"SingleLongest", single, (1u << 25) - 1, 150, 113, 2 * single_min_normal - single_subnormal,
     2 * single_min_normal, 2 * single_min_normal},
    {"DoubleLongest", twice, (std::uint64_t{1} << 54) - 1, 1075, longest_tie_digits,
     2 * double_min_normal - double_subnormal, 2 * double_min_normal, 2 * double_min_normal},
};

INSTANTIATE_TEST_SUITE_P(Precisions, Tie, testing::ValuesIn(tie_cases), case_name);

// An answer too long to spell out: `head`, `length` times `fill`, then `tail`.
struct long_answer_case {
    const char* name;
    std::string head;
    char fill;
    std::size_t length;
    std::string tail;
    precision field;
    reading expected;
};

class LongAnswer : public testing::TestWithParam<long_answer_case> {};

// However long, an answer is read in full, and split at every byte too.
TEST_P(LongAnswer, GivesThisValueStateAndRestWholeOrSplitAtEveryByte)
{
    const long_answer_case& c = GetParam();
    const std::string input = c.head + std::string(c.length, c.fill) + c.tail;
    EXPECT_EQ(read_whole(input, c.field), c.expected);
    EXPECT_EQ(read_trickled(input, c.field), c.expected);
}

constexpr std::size_t million = 1'000'000;

const long_answer_case long_answer_cases[] = {
    {"MillionLeadingZeros", "", '0', million, "25 ", single, {25, good, " "}},
    // White space before an answer is skipped however much of it comes.
    {"MillionBlanksBefore", "", ' ', million, "25 ", single, {25, good, " "}},
    {"MillionLineBreaksBefore", "", '\n', million, "25 ", twice, {25, good, " "}},
    {"MillionZerosAfterThePoint", "0.", '0', million, "1e1000002 ", twice, {10, good, " "}},
    {"MillionDigitExponent", "1e", '0', million, "5 ", twice, {1e5, good, " "}},
    {"MillionDigitExponentTooLarge", "1e", '9', million, " ", single, {flt_max, fail, " "}},
    {"MillionDigitExponentTooSmall", "1e-", '9', million, " ", twice, {0, good, " "}},
    {"MillionDigitsCancelledByExponent", "1", '0', million, "e-1000000 ", single, {1, good, " "}},
    // An exponent of more than ten million digits' worth still counts in full.
    {"TenMillionZerosCancelledByExponent",
     "0.",
     '0',
     10 * million,
     "1e10000002 ",
     twice,
     {10, good, " "}},
    // Many digits kept and a huge power of ten either way: the power written for the
    // conversion is written whole.
    {"ManyDigitsTimesAHugePower", "0.", '1', 800, "e99999999999999 ", twice, {DBL_MAX, fail, " "}},
    {"ManyDigitsTimesAHugeNegativePower",
     "0.",
     '1',
     800,
     "e-99999999999999 ",
     twice,
     {0, good, " "}},
    {"ManyDigitsTimesAHugeNegativePowerInSingle",
     "0.",
     '1',
     800,
     "e-99999999999999 ",
     single,
     {0, good, " "}},
    // An exponent past what an int64 holds is cut to its limit; below 768 kept digits and one
    // standing for those dropped, the power written is then the widest there is, 18
    // characters, and must be written whole.
    {"ManyDigitsTimesTheWidestNegativePower",
     "0.",
     '1',
     800,
     "e-99999999999999999999 ",
     twice,
     {0, good, " "}},
    {"ManyDigitsTimesTheWidestNegativePowerInSingle",
     "0.",
     '1',
     800,
     "e-99999999999999999999 ",
     single,
     {0, good, " "}},
};

INSTANTIATE_TEST_SUITE_P(Cases, LongAnswer, testing::ValuesIn(long_answer_cases), case_name);

// Zeros between the point and the first digit move the power, however many come: more than a
// hundred million of them, cancelled by the exponent, still make exactly 1, where a power that
// stopped moving at a hundred million would make 10. Too long to hold, the answer is made as
// it is read. Unoptimised, as the sanitizers' build is, each character takes a hundred
// nanoseconds or so, and the answer a third of the time limit on a quiet machine and all of it
// on a busy one: such a build leaves this one to the optimised builds and reads the ten million
// zeros of LongAnswer.
#if defined(__OPTIMIZE__)
TEST(LongestAnswer, HundredMillionZerosAfterThePointAreCancelledByTheExponent)
{
    constexpr std::uint64_t zeros = 100'000'001;
    repeated_input buffer("0.", '0', zeros, "1e" + std::to_string(zeros + 1) + " ");
    std::istream in(&buffer);
    float field = before;
    read_answer(in, field);
    EXPECT_EQ(field, 1);
    EXPECT_EQ(in.rdstate(), good);
    EXPECT_EQ(rest_of(in), " ");
}
#endif

// A numeric punctuation whose decimal point is a comma, as some environments' locales have.
class comma_point : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

reading read_with_comma_point(const std::string& input)
{
    std::istringstream in(input);
    in.imbue(std::locale(std::locale::classic(), new comma_point));
    return read_with(in, twice, program_reads);
}

TEST(ReadingLocale, StreamLocaleDoesNotChangeTheRule)
{
    EXPECT_EQ(read_with_comma_point("1.5 "), (reading{1.5, good, " "}));
    EXPECT_EQ(read_with_comma_point("2,5 "), (reading{2, good, ",5 "}));
    EXPECT_EQ(read_with_comma_point("1.000 "), (reading{1, good, " "}));
}

TEST(ReadingState, StreamNotGoodIsLeftAloneAndFailed)
{
    std::istringstream in("5");
    in.setstate(std::ios_base::eofbit);
    float field = 7;
    read_answer(in, field);
    EXPECT_EQ(field, 7);
    EXPECT_EQ(in.rdstate(), eof | fail);
    EXPECT_EQ(rest_of(in), "5");
}

TEST(ReadingSentry, SkipsOnlyItsOwnWhiteSpaceWhateverTheStreamsCtype)
{
    std::istringstream in(",5 ");
    in.imbue(std::locale(std::locale::classic(), new counts_as_blank<','>));
    EXPECT_EQ(read_with(in, twice, program_reads), (reading{0, fail, ",5 "}));
}

// Hands out its text a byte at a time, as trickle_buffer does, and notes how often the tied
// output had been flushed when it was first asked for input.
class watched_input : public trickle_buffer {
public:
    watched_input(std::string text, const flush_counter& tied)
        : trickle_buffer(std::move(text)), tied_(tied)
    {
    }

    int flushes_before_first_read = -1;

protected:
    int_type underflow() override
    {
        if (flushes_before_first_read < 0)
            flushes_before_first_read = tied_.flushes;
        return trickle_buffer::underflow();
    }

private:
    const flush_counter& tied_;
};

TEST(ReadingSentry, FlushesTheTiedStreamOnceBeforeTheRead)
{
    flush_counter shown;
    std::ostream out(&shown);
    watched_input typed("5 ", shown);
    std::istream in(&typed);
    in.tie(&out);
    EXPECT_EQ(read_with(in, single, program_reads), (reading{5, good, " "}));
    EXPECT_EQ(typed.flushes_before_first_read, 1);
    EXPECT_EQ(shown.flushes, 1);
}

}  // namespace
