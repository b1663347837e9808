// SPDX-License-Identifier: MIT
// The remark each answer draws: every band's edges, the gaps between bands, and the cheer.
#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <iterator>
#include <limits>
#include <set>
#include <sstream>
#include <vector>

#include "dialogue/answer_remarks.h"
#include "named_cases.h"
#include "remarks_on.h"
#include "test_support.h"

namespace {

// Checks the text each of seven numbered answers draws, in two independent ways. Hand-picked cases
// pair a value with its remark or with none; a second table restates every band, and probes around
// each bound are generated from it, with their expected text worked out by the tests' own
// comparisons. Both kinds go through `remarks_on` and compare whole strings, so an extra or
// missing byte fails. The last tests type a cover charge into a whole dialogue and look for its
// text between the first two prompts. Answers one to five are judged as float, six and seven as
// double.
struct remark_case {
    int question;
    double value;        // converted to single precision for the first five answers
    const char* remark;  // nullptr: no remark
};

// GoogleTest finds this by argument-dependent lookup and shows it when a case fails, instead of
// dumping the struct's bytes.
void PrintTo(const remark_case& c, std::ostream* os)
{
    *os << "answer " << c.question << " = " << c.value;
}

class Remark : public testing::TestWithParam<remark_case> {};

TEST_P(Remark, DrawnByTheBandItFallsIn)
{
    const remark_case& c = GetParam();
    // A null remark expects an empty output, so a gap fails if anything at all is written. The
    // check also keeps null from reaching `remark`.
    EXPECT_EQ(remarks_on(c.question, c.value), c.remark ? remark(c.remark) : "");
}

// GoogleTest accepts only letters, digits and underscores in a name, and no name twice within a
// suite. A minus becomes m and any other character an underscore: -0.5 for question 1 would give
// Q1_m0_5, and 3.4e38, written 3.4e+38, gives Q1_3_4e_38.
std::string name_of(const testing::TestParamInfo<remark_case>& info)
{
    char digits[32];
    // `to_chars` writes the shortest digits that read back as the same double and no terminating
    // NUL, so the returned pointer is the only mark of where the text ends.
    const auto end = std::to_chars(std::begin(digits), std::end(digits), info.param.value).ptr;
    // Appended piece by piece: g++ 12 warns falsely of overlapping copies in "Q" + a temporary.
    std::string name = "Q";
    name += std::to_string(info.param.question) + "_";
    for (const char* ch = digits; ch != end; ++ch)
        name += std::isalnum(static_cast<unsigned char>(*ch)) ? *ch : *ch == '-' ? 'm' : '_';
    return name;
}

// These texts serve both the hand-picked cases and the band table, and are compared byte for byte:
// a change of spelling or punctuation here has to match what the program writes.
constexpr const char* odd = "What an odd cover charge.";
constexpr const char* reggae = "This ain't no reggae party, 5 dollars at the door...";
constexpr const char* reasonable = "A resonable cover charge.";
constexpr const char* no_free_booze = "No free booze here.";
constexpr const char* fund_raiser = "What is this a fund raiser?";

// Both edges of each closed band appear, with a value from each gap: 4 draws, 4.5 does not, 5
// draws the next remark. Zero is absent because its cheer is not made by `remark`; the band table
// and the typed zeros cover it.
const remark_case cover_charge_cases[] = {
    {1, 0.5, nullptr},  {1, -1, nullptr},       {1, 1, odd},
    {1, 4, odd},        {1, 4.5, nullptr},      {1, 5, reggae},
    {1, 5.5, nullptr},  {1, 6, reasonable},     {1, 10, reasonable},
    {1, 10.5, nullptr}, {1, 11, no_free_booze}, {1, 20, no_free_booze},
    {1, 20.5, nullptr}, {1, 21, fund_raiser},   {1, 3.4e38, fund_raiser},
};

constexpr const char* no_friends = "No friends?";
constexpr const char* shindig = "A shindig!";
constexpr const char* party = "Now that's a party!";
constexpr const char* rager = "Good old fashion rager!";
constexpr const char* guard = "Call in the National Guard!!!";

// The lowest band has no floor, so even -3 guests draws its remark, unlike a cover charge of -1.
const remark_case guest_count_cases[] = {
    {2, -3, no_friends}, {2, 0, no_friends}, {2, 5, no_friends}, {2, 5.5, nullptr},
    {2, 6, shindig},     {2, 24, shindig},   {2, 24.5, nullptr}, {2, 25, party},
    {2, 49, party},      {2, 49.5, nullptr}, {2, 50, rager},     {2, 99, rager},
    {2, 99.5, nullptr},  {2, 100, guard},
};

const remark_case beers_per_hour_cases[] = {
    {3, -1, "What a bunch of lightweights!"},
    {3, 0, "What a bunch of lightweights!"},
    {3, 2, "What a bunch of lightweights!"},
    {3, 2.5, nullptr},
    {3, 3, "Keeping it mellow?"},
    {3, 4, "Ahh... a nice steady pace."},
    {3, 5, "Gonna ty one on!"},
    {3, 5.5, nullptr},
    {3, 6, "Your friends are lushes."},
    {3, 6.5, nullptr},
    {3, 7, "Bring on the coma!"},
    {3, 12, "Bring on the coma!"},
};

// Nothing below 1 draws here, neither zero nor a negative, whereas the same values for question 3
// fall in its lowest band.
const remark_case drinking_hours_cases[] = {
    {4, -2, nullptr},
    {4, 0, nullptr},
    {4, 0.5, nullptr},
    {4, 1, "What is this a brunch?"},
    {4, 3, "What is this a brunch?"},
    {4, 3.5, nullptr},
    {4, 4, "The night will still be young..."},
    {4, 5, "Enough time to get good and loose..."},
    {4, 6, "The long haul!"},
    {4, 6.5, nullptr},
    {4, 7, "An all nighter!!!"},
    {4, 48, "An all nighter!!!"},
};

const remark_case bottle_count_cases[] = {
    {5, 0, nullptr},
    {5, -1, nullptr},
    {5, 1, "You need to get a couple bottles man."},
    {5, 1.5, nullptr},
    {5, 2, "People like liquor, is that sufficient?"},
    {5, 3, "Lets do some shots!"},
    {5, 4, "There will be hangovers."},
    {5, 4.5, nullptr},
    {5, 5, "A nice fully stocked bar, your a gracious host!"},
    {5, 40, "A nice fully stocked bar, your a gracious host!"},
};

// Two questions share this table and several values, such as -5 and 14; the question number in the
// test name keeps them apart.
const remark_case price_cases[] = {
    {6, -5, "The cheap stuff."},
    {6, 14, "The cheap stuff."},
    {6, 14.5, nullptr},
    {6, 15, "The good stuff."},
    {6, 29, "The good stuff."},
    {6, 29.99, nullptr},
    {6, 30, "Drinking from the top shelf tonight!"},
    {7, -5, "The cheaper the beer, the more you can buy :)"},
    {7, 0, "The cheaper the beer, the more you can buy :)"},
    {7, 14, "The cheaper the beer, the more you can buy :)"},
    {7, 14.000001, nullptr},
    {7, 15, "The better the beer, the better the morning..."},
    {7, 29, "The better the beer, the better the morning..."},
    {7, 29.99, nullptr},
    {7, 30, "Drinking the good stuff, nice!"},
    {7, 1e300, "Drinking the good stuff, nice!"},
};

INSTANTIATE_TEST_SUITE_P(CoverCharge, Remark, testing::ValuesIn(cover_charge_cases), name_of);
INSTANTIATE_TEST_SUITE_P(GuestCount, Remark, testing::ValuesIn(guest_count_cases), name_of);
INSTANTIATE_TEST_SUITE_P(BeersPerHour, Remark, testing::ValuesIn(beers_per_hour_cases), name_of);
INSTANTIATE_TEST_SUITE_P(DrinkingHours, Remark, testing::ValuesIn(drinking_hours_cases), name_of);
INSTANTIATE_TEST_SUITE_P(BottleCount, Remark, testing::ValuesIn(bottle_count_cases), name_of);
INSTANTIATE_TEST_SUITE_P(Prices, Remark, testing::ValuesIn(price_cases), name_of);

// The bands once more, written apart from the program's table, the free door's cheer among
// them, each with every byte it draws.
enum class band_kind { equal_to, at_most, at_least, between };

// Both bounds are inclusive. One-sided and single-value bands store their one bound in both `low`
// and `high`, so the probes can walk the two without looking at the kind.
struct band {
    int question;
    band_kind kind;
    double low;
    double high;
    std::string drawn;
};

band equal_to(int question, double bound, const char* text)
{
    return {question, band_kind::equal_to, bound, bound, remark(text)};
}

band at_most(int question, double bound, const char* text)
{
    return {question, band_kind::at_most, bound, bound, remark(text)};
}

band at_least(int question, double bound, const char* text)
{
    return {question, band_kind::at_least, bound, bound, remark(text)};
}

band between(int question, double low, double high, const char* text)
{
    return {question, band_kind::between, low, high, remark(text)};
}

// No two bands of one question overlap, so their order does not matter. The cheer's entry is
// spelled out as an aggregate because the helpers would pass its text through `remark`.
const std::vector<band> bands = {
    {1, band_kind::equal_to, 0, 0, expected_cheer},
    between(1, 1, 4, odd),
    equal_to(1, 5, reggae),
    between(1, 6, 10, reasonable),
    between(1, 11, 20, no_free_booze),
    at_least(1, 21, fund_raiser),
    at_most(2, 5, no_friends),
    between(2, 6, 24, shindig),
    between(2, 25, 49, party),
    between(2, 50, 99, rager),
    at_least(2, 100, guard),
    equal_to(3, 6, "Your friends are lushes."),
    at_least(3, 7, "Bring on the coma!"),
    at_most(3, 2, "What a bunch of lightweights!"),
    equal_to(3, 3, "Keeping it mellow?"),
    equal_to(3, 4, "Ahh... a nice steady pace."),
    equal_to(3, 5, "Gonna ty one on!"),
    between(4, 1, 3, "What is this a brunch?"),
    equal_to(4, 4, "The night will still be young..."),
    equal_to(4, 5, "Enough time to get good and loose..."),
    equal_to(4, 6, "The long haul!"),
    at_least(4, 7, "An all nighter!!!"),
    equal_to(5, 1, "You need to get a couple bottles man."),
    equal_to(5, 3, "Lets do some shots!"),
    equal_to(5, 2, "People like liquor, is that sufficient?"),
    equal_to(5, 4, "There will be hangovers."),
    at_least(5, 5, "A nice fully stocked bar, your a gracious host!"),
    at_most(6, 14, "The cheap stuff."),
    between(6, 15, 29, "The good stuff."),
    at_least(6, 30, "Drinking from the top shelf tonight!"),
    at_most(7, 14, "The cheaper the beer, the more you can buy :)"),
    between(7, 15, 29, "The better the beer, the better the morning..."),
    at_least(7, 30, "Drinking the good stuff, nice!"),
};

// Exact comparisons in the answer's own precision: T is float or double.
template <typename T>
bool holds(const band& b, T value)
{
    const T low = static_cast<T>(b.low);
    const T high = static_cast<T>(b.high);
    // NaN fails every one of these comparisons, so it is in no band. Minus zero equals zero, so it
    // is in the free door's band.
    switch (b.kind) {
    case band_kind::equal_to: return value == low;
    case band_kind::at_most: return value <= high;
    case band_kind::at_least: return value >= low;
    case band_kind::between: return low <= value && value <= high;
    }
    return false;
}

template <typename T>
std::string drawn_by(int question, T value)
{
    std::string drawn;
    // Text from each band that holds the value is joined in table order. A value in a gap, such as
    // 4.5 for question 1, leaves the string empty, which is then the expected output.
    for (const band& b : bands)
        if (b.question == question && holds(b, value))
            drawn += b.drawn;
    return drawn;
}

struct band_probe {
    int question;
    double value;  // exact in single precision for the first five answers
    std::string drawn;
};

void PrintTo(const band_probe& p, std::ostream* os)
{
    *os << "answer " << p.question << " = " << std::setprecision(17) << p.value;
}

// Each bound, one step of the answer's precision either side of it, and a fraction half a
// unit either side of it: inside a band and out of it.
template <typename T>
std::vector<band_probe> probes_of(int question)
{
    // Only a direction for `nextafter`. It must be of type T: with a double here, a float bound
    // would be stepped in double precision and the step lost on rounding back.
    constexpr T infinity = std::numeric_limits<T>::infinity();
    // A set, because probes coincide: 4 + 0.5 and 5 - 0.5 are both 4.5, and a single-value band
    // gives its bound twice. Repeats would yield the same test name twice, which GoogleTest
    // refuses.
    std::set<T> values;
    for (const band& b : bands) {
        if (b.question != question)
            continue;
        for (const double bound : {b.low, b.high}) {
            const T at = static_cast<T>(bound);
            // For the bound 5 in float this adds 5, about 4.9999995 and 5.0000005, then 4.5 and
            // 5.5. Around 0 the steps are the smallest subnormals, which must not draw the cheer.
            values.insert({at, std::nextafter(at, -infinity), std::nextafter(at, infinity),
                           at - T(0.5), at + T(0.5)});
        }
    }
    std::vector<band_probe> probes;
    // The expected text is worked out while the value is still a T; widening a float to double
    // afterwards changes nothing.
    for (const T value : values)
        probes.push_back({question, value, drawn_by(question, value)});
    return probes;
}

std::vector<band_probe> band_probes()
{
    std::vector<band_probe> probes;
    for (int question = 1; question <= 7; ++question) {
        // The step must match the answer's precision: one double step above 5 rounds back to 5 as
        // a float and would draw the remark where none is expected.
        const auto of_question = question < first_price_question ? probes_of<float>(question)
                                                                 : probes_of<double>(question);
        probes.insert(probes.end(), of_question.begin(), of_question.end());
    }
    return probes;
}

// Named by the value in its own precision's shortest digits: Q1_5_0000005, Q1_m1e_45.
std::string probe_name(const testing::TestParamInfo<band_probe>& info)
{
    char digits[32];
    const band_probe& p = info.param;
    // Casting back to float is exact, since the value began as one, and gives 5.0000005 rather
    // than the long digits of the same number as a double.
    const auto end =
        p.question < first_price_question
            ? std::to_chars(std::begin(digits), std::end(digits), static_cast<float>(p.value)).ptr
            : std::to_chars(std::begin(digits), std::end(digits), p.value).ptr;
    std::string name = "Q";
    name += std::to_string(p.question) + "_";
    for (const char* ch = digits; ch != end; ++ch)
        name += std::isalnum(static_cast<unsigned char>(*ch)) ? *ch : *ch == '-' ? 'm' : '_';
    return name;
}

class BandEdge : public testing::TestWithParam<band_probe> {};

TEST_P(BandEdge, DrawsWhatTheBandsHoldingItDraw)
{
    const band_probe& p = GetParam();
    EXPECT_EQ(remarks_on(p.question, p.value), p.drawn);
}

INSTANTIATE_TEST_SUITE_P(Bands, BandEdge, testing::ValuesIn(band_probes()), probe_name);

// Floats near 14 lie about 0.00000095 apart, so 14.0000001 is nearest to 14 there; as a double it
// stays in the gap between 14 and 15.
TEST(RemarkPrecision, PriceComparesInDoublePrecision)
{
    // Rounded to single precision this would be 14 and draw the cheap remark.
    EXPECT_EQ(remarks_on(7, 14.0000001), "");
}

// Overflowing arithmetic makes NaN, but an answer is never one; were it one, it would fall in
// no band, the free door's included.
TEST(RemarkNotANumber, FallsInNoBand)
{
    for (int question = 1; question <= 7; ++question) {
        std::ostringstream out;
        // The argument's type selects the precision, so each question gets the NaN of the type its
        // answers have.
        if (question <= 5)
            write_answer_remarks(out, question, std::numeric_limits<float>::quiet_NaN());
        else
            write_answer_remarks(out, question, std::numeric_limits<double>::quiet_NaN());
        EXPECT_EQ(out.str(), "") << "question " << question;
    }
}

struct zero_case {
    const char* name;
    std::string typed;
};

class FreeEntry : public testing::TestWithParam<zero_case> {};

TEST_P(FreeEntry, TypedZeroDrawsTheCheerOnTheLineAfterTheAnswer)
{
    // The typed zero answers the first question, the six numbers the other six.
    const dialogue_run run = run_dialogue_on(GetParam().typed + "\n30 3 4 2 20 25\nn\n");
    // One unbroken string: anything written between the cheer and either prompt makes the search
    // fail, while the rest of the output is ignored.
    const std::string expected = prompt(questions[0]) + expected_cheer + prompt(questions[1]);
    EXPECT_NE(run.output.find(expected), std::string::npos);
}

const zero_case zero_cases[] = {
    {"Zero", "0"},
    {"MinusZero", "-0"},
    {"ZeroWithDecimals", "0.0"},
    {"SignedZeroWithExponent", "+0e5"},
};

INSTANTIATE_TEST_SUITE_P(Zeroes, FreeEntry, testing::ValuesIn(zero_cases), case_name);

// The remark must not be null here: it goes to `remark` unchecked.
struct typed_cover_case {
    const char* typed;
    const char* remark;
};

void PrintTo(const typed_cover_case& c, std::ostream* os)
{
    *os << c.typed;
}

class TypedCoverCharge : public testing::TestWithParam<typed_cover_case> {};

TEST_P(TypedCoverCharge, IsJudgedAfterRoundingToSinglePrecision)
{
    const dialogue_run run =
        run_dialogue_on(std::string(GetParam().typed) + " 30 3 4 2 20 25\nn\n");
    const std::string expected =
        prompt(questions[0]) + remark(GetParam().remark) + prompt(questions[1]);
    EXPECT_NE(run.output.find(expected), std::string::npos);
}

// 1e39 is past the largest float and reads as that largest value, still at least 21. The other two
// lie less than half a float step above 5 and 20, so they round onto the band's edge; kept as
// doubles they would fall in the gaps and draw nothing.
INSTANTIATE_TEST_SUITE_P(Typed, TypedCoverCharge,
                         testing::Values(typed_cover_case{"1e39", fund_raiser},
                                         typed_cover_case{"5.0000002", reggae},
                                         typed_cover_case{"20.0000009", no_free_booze}));

}  // namespace
