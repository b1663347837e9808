// SPDX-License-Identifier: MIT
// The reading rule for one answer: what a field gets, the stream's state, and what is left
// for the next read, whole or split across reads, however long the answer.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <istream>
#include <iterator>
#include <limits>
#include <locale>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <unistd.h>
#include <vector>

#include "answer_reading.h"
#include "console/descriptor_input.h"
#include "named_cases.h"
#include "test_support.h"

namespace {

// Selects the field type that read_with hands to the reader: float for `single`, double for
// `twice`, since `double` is a keyword and can't name an enumerator.
enum class precision { single, twice };

constexpr auto good = std::ios_base::goodbit;
constexpr auto eof = std::ios_base::eofbit;
constexpr auto fail = std::ios_base::failbit;

// What one read leaves: the field's bits, the stream's state and the characters not taken.
struct reading {
    double value;
    std::ios_base::iostate state;
    std::string rest;

    // Compares the bytes of the values rather than using ==, under which -0.0 equals 0, so the
    // cases that expect a minus zero would also pass with a plain zero.
    bool operator==(const reading& other) const
    {
        return std::memcmp(&value, &other.value, sizeof value) == 0 && state == other.state &&
               rest == other.rest;
    }
};

// Called by GoogleTest to print a mismatch. Hexfloat shows the exact value, so two results that
// differ only in the last bit look different in the message.
std::ostream& operator<<(std::ostream& os, const reading& r)
{
    return os << "value " << std::hexfloat << r.value << ", state " << r.state << ", rest \""
              << r.rest << '"';
}

// Hands out one character at each underflow, so that a number is split at every byte.
class trickle_buffer : public std::streambuf {
public:
    explicit trickle_buffer(std::string text) : text_(std::move(text)) {}

protected:
    // The get area is one character long, so it is used up after each character taken and the
    // stream has to come back here for the next one. A character still unread is returned again
    // without moving on.
    int_type underflow() override
    {
        if (gptr() < egptr())
            return traits_type::to_int_type(*gptr());
        // `next_` stays at the end of the text, so repeated calls after the last character keep
        // answering end of file.
        if (next_ == text_.size())
            return traits_type::eof();
        // The get area points straight into `text_`, which therefore must not change while the
        // buffer is being read.
        char* at = text_.data() + next_++;
        setg(at, at, at + 1);
        // to_int_type keeps the byte 0xFF apart from eof(). Where char is signed, returning the
        // plain character would give -1, the usual value of eof(), and ByteFFIsAByte would look
        // like an empty input.
        return traits_type::to_int_type(*at);
    }

private:
    std::string text_;
    std::size_t next_ = 0;
};

// Goes to the buffer directly, so it works when the stream has already failed or reached its end,
// and it leaves the stream's state as it was. It does use up the characters.
std::string rest_of(std::istream& in)
{
    return {std::istreambuf_iterator<char>(in.rdbuf()), {}};
}

// Reads into a field of the given precision with `read`, which takes the stream and the field.
template <typename Read>
reading read_with(std::istream& in, precision p, Read read)
{
    double value = 0;
    if (p == precision::single) {
        float field = 0;
        read(in, field);
        // Widening a float to double is exact, so comparing the double still compares the float
        // that was read. That is why the table expects 0.15f, not 0.15, for a single field.
        value = field;
    } else {
        read(in, value);
    }
    const std::ios_base::iostate state = in.rdstate();
    return {value, state, rest_of(in)};
}

// A generic lambda is one object that accepts either field type, so read_with can call it from
// both branches.
const auto program_reads = [](std::istream& in, auto& field) { read_answer(in, field); };

reading read_whole(const std::string& input, precision p)
{
    std::istringstream in(input);
    return read_with(in, p, program_reads);
}

// The buffer is declared before the stream that points to it, so it is destroyed after it.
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

// Both ways of delivering the input are held to the same expectation, so where a buffer happens to
// end can't change the value, the state or the rest.
TEST_P(ReadingRule, GivesThisValueStateAndRestWholeOrSplitAtEveryByte)
{
    const rule_case& c = GetParam();
    EXPECT_EQ(read_whole(c.input, c.field), c.expected);
    EXPECT_EQ(read_trickled(c.input, c.field), c.expected);
}

constexpr precision single = precision::single;
constexpr precision twice = precision::twice;
constexpr double flt_max = FLT_MAX;
// Held as a double, in which this value is an ordinary number, so the multiples by 2 and 3 in the
// tie cases are exact.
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
    {"ByteFFIsAByte", "\xff ", single, {0, fail, "\xff "}},
    {"EndRightAfterNumber", "25", twice, {25, eof, ""}},
    {"EndInExponent", "5e", single, {0, eof | fail, ""}},
    {"EndAfterSign", "-", single, {0, eof | fail, ""}},
    {"EndInWhiteSpace", " \n\t", single, {0, eof | fail, ""}},
    {"NoInput", "", twice, {0, eof | fail, ""}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReadingRule, testing::ValuesIn(rule_cases), case_name);

// Every string of up to five characters that matter to the rule, then numbers from a fixed
// pseudo-random sequence whose digits and exponents reach rounding, overflow and underflow.
std::vector<std::string> reference_tokens()
{
    const std::string alphabet = "05.eE+-x ";
    std::vector<std::string> tokens = {""};
    for (std::size_t from = 0, length = 1; length <= 5; ++length) {
        // `from` and `to` enclose the strings of the previous length, and `to` is fixed before the
        // vector grows. Length 1 extends only "" into nine strings, length 2 extends those at 1 to
        // 9 into 81, and so on, 66,430 strings in all with the empty one.
        const std::size_t to = tokens.size();
        for (std::size_t i = from; i < to; ++i)
            for (const char c : alphabet)
                tokens.push_back(tokens[i] + c);
        from = to;
    }
    // The standard fixes the sequence of this engine but not the results of its distributions, so
    // taking a remainder gives the same tokens with every library. Adding or reordering draws
    // changes all the tokens after them.
    std::minstd_rand random(20261215);
    const auto below = [&](unsigned n) { return static_cast<unsigned>(random() % n); };
    for (int i = 0; i < 20'000; ++i) {
        std::string token = below(4) == 0 ? "-" : "";
        const unsigned digits = 1 + below(40);
        // A position of `digits` or more means no point. With 3 digits the draw is 0 to 10: 0, 1
        // and 2 put the point before that digit, and 3 to 10 leave it out.
        const unsigned point = below(digits + 8);
        for (unsigned d = 0; d < digits; ++d) {
            if (d == point)
                token += '.';
            token += static_cast<char>('0' + below(10));
        }
        if (below(2) == 0) {
            token += below(2) == 0 ? "e-" : "e";
            // Exponents run from 0 to 399, past the range of a double in both directions.
            token += std::to_string(below(400));
        }
        // Without the space the number runs into the end of input, so both the good and the eof
        // state get compared.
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
    // Skipping returns from the test, so the loop below is compiled but not run with libc++.
    GTEST_SKIP() << "libc++'s extraction follows a rule of its own";
#endif
    for (const std::string& token : reference_tokens()) {
        for (const precision p : {single, twice}) {
            std::istringstream in(token);
            // ASSERT stops at the first disagreement; otherwise one broken rule could print a
            // failure for thousands of tokens.
            ASSERT_EQ(read_whole(token, p), read_with(in, p, library_reads))
                << '"' << token << "\" in " << (p == single ? "single" : "double");
        }
    }
}

// A number exactly halfway between two neighbours of the precision, the lower one even.
struct tie_case {
    const char* name;
    precision field;
    std::string digits;
    // Kept apart from the digits so that the test can put a point and a tail of zeros between the
    // two.
    std::string exponent;
    double even_below;
    double odd_above;
};

class Tie : public testing::TestWithParam<tie_case> {};

// Enough digits that a reader keeping a fixed number of them would not see the tail.
const std::string million_zeros(1'000'000, '0');

TEST_P(Tie, RoundsToEvenUnlessADigitFarOnTipsIt)
{
    const tie_case& c = GetParam();
    EXPECT_EQ(read_whole(c.digits + c.exponent + " ", c.field), (reading{c.even_below, good, " "}));
    // The final 1, a million places after the point, lifts the number just above the tie: 16777217
    // gives 16777216, but 16777217.00…01 must give 16777218.
    EXPECT_EQ(read_whole(c.digits + "." + million_zeros + "1" + c.exponent + " ", c.field),
              (reading{c.odd_above, good, " "}));
}

// The decimal digits of 5 to the power `n`.
std::string power_of_five(int n)
{
    // The lowest digit comes first, so a carry out of the top is simply appended: "52" (25)
    // becomes "521" (125).
    std::string reversed = "1";
    for (int i = 0; i < n; ++i) {
        int carry = 0;
        for (char& digit : reversed) {
            // At most 9 * 5 + 4 = 49, so the carry never exceeds 4 and one appended digit is
            // enough.
            const int product = (digit - '0') * 5 + carry;
            digit = static_cast<char>('0' + product % 10);
            carry = product / 10;
        }
        if (carry > 0)
            reversed += static_cast<char>('0' + carry);
    }
    return {reversed.rbegin(), reversed.rend()};
}

// From 2^24 on, floats are 2 apart, which puts 16777217 halfway; 2^53 + 1 does the same for
// double. For the subnormals, 5 / 2^150 equals 5^151 / 10^150, hence the digits of 5^151 with the
// exponent -150.
const tie_case tie_cases[] = {
    {"Single", single, "16777217", "", 16777216, 16777218},
    {"Double", twice, "9007199254740993", "", 9007199254740992.0, 9007199254740994.0},
    // Halfway between two and three times the smallest subnormal, 5 / 2 to the power 150 or
    // 1075: the longest ties there are, of 106 and 752 significant digits.
    {"SingleSubnormal", single, power_of_five(151), "e-150", 2 * single_subnormal,
     3 * single_subnormal},
    {"DoubleSubnormal", twice, power_of_five(1076), "e-1075", 2 * double_subnormal,
     3 * double_subnormal},
};

INSTANTIATE_TEST_SUITE_P(Precisions, Tie, testing::ValuesIn(tie_cases), case_name);

// However long, an answer is read in full, and split at every byte too.
const rule_case long_answer_cases[] = {
    {"MillionLeadingZeros", million_zeros + "25 ", single, {25, good, " "}},
    {"MillionZerosAfterThePoint", "0." + million_zeros + "1e1000002 ", twice, {10, good, " "}},
    {"MillionDigitExponent", "1e" + million_zeros + "5 ", twice, {1e5, good, " "}},
    {"MillionDigitExponentTooLarge",
     "1e" + std::string(1'000'000, '9') + " ",
     single,
     {flt_max, fail, " "}},
    {"MillionDigitExponentTooSmall",
     "1e-" + std::string(1'000'000, '9') + " ",
     twice,
     {0, good, " "}},
    {"MillionDigitsCancelledByExponent",
     "1" + million_zeros + "e-1000000 ",
     single,
     {1, good, " "}},
};

// A second instantiation of ReadingRule, which needs a prefix different from Cases. In these
// inputs the length cancels out: a 1 at decimal place 1,000,001 times 10^1000002 is 10.
INSTANTIATE_TEST_SUITE_P(LongAnswers, ReadingRule, testing::ValuesIn(long_answer_cases), case_name);

// A numeric punctuation whose decimal point is a comma, as some environments' locales have.
class comma_point : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The byte 3, not the character '3': groups of three digits.
    std::string do_grouping() const override { return "\3"; }
};

reading read_with_comma_point(const std::string& input)
{
    std::istringstream in(input);
    // The locale takes ownership of the facet and deletes it with its last user, so nothing here
    // frees it.
    in.imbue(std::locale(std::locale::classic(), new comma_point));
    return read_with(in, twice, program_reads);
}

// Under this locale's punctuation "2,5" would be two and a half and "1.000" a thousand; the
// expected results are 2 with ",5 " left over, and 1.
TEST(ReadingLocale, StreamLocaleDoesNotChangeTheRule)
{
    EXPECT_EQ(read_with_comma_point("1.5 "), (reading{1.5, good, " "}));
    EXPECT_EQ(read_with_comma_point("2,5 "), (reading{2, good, ",5 "}));
    EXPECT_EQ(read_with_comma_point("1.000 "), (reading{1, good, " "}));
}

TEST(ReadingState, StreamNotGoodIsLeftAloneAndFailed)
{
    std::istringstream in("5");
    // Marks the end while the 5 is still unread, so the checks can tell that the read took
    // nothing, kept the field's 7 and only added failbit.
    in.setstate(std::ios_base::eofbit);
    float field = 7;
    read_answer(in, field);
    EXPECT_EQ(field, 7);
    EXPECT_EQ(in.rdstate(), eof | fail);
    EXPECT_EQ(rest_of(in), "5");
}

// Through the program's own input buffer, over a file, so that each read(2) fills it whole.
TEST(ReadingBuffer, NumberSplitAcrossTheInputBufferReadsWhole)
{
    const scratch_folder scratch("split");
    // Two bytes short of the capacity, so "1." fills the end of the first buffer and "5e3 7"
    // arrives with the next one.
    const std::string padding(descriptor_input::capacity - 2, ' ');
    write_file(scratch.path() / "in", padding + "1.5e3 7");
    const int fd = open((scratch.path() / "in").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    std::ostringstream shown;
    descriptor_input buffer(fd, shown);
    std::istream in(&buffer);
    double first = 0;
    float second = 0;
    read_answer(in, first);
    read_answer(in, second);
    // The buffer reads from the descriptor on demand, so it is closed only after both reads.
    close(fd);
    EXPECT_EQ(first, 1500);
    EXPECT_EQ(second, 7);
    // The 7 is the last byte of the file, so the second read meets the end and still succeeds: eof
    // without fail.
    EXPECT_EQ(in.rdstate(), eof);
}

}  // namespace
