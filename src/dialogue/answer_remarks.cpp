// SPDX-License-Identifier: MIT
// The remark bands of each answer, as data, and the test that picks a band.
#include "dialogue/answer_remarks.h"

#include <array>
#include <span>
#include <string_view>

#include "console/free_entry_cheer.h"
#include "console/print_remark.h"

namespace {

// Turns a numeric answer into a remark by looking it up in constant tables, one per question,
// whose rows pair a range with a text. Both public writers go through one template, which picks
// the question's table, tests its rows in order and prints the text of each that holds. A separate
// lookup returns a text by its row position in the same tables, so row order is visible to
// callers. Nothing is kept between calls.
enum class band_test { equal_to, at_most, at_least, between };

// Only `between` reads both bounds. The other tests read one of them, so their builders store the
// same number in both.
struct remark_band {
    band_test test;
    double low;  // bounds are whole numbers, exact in either precision
    double high;
    std::string_view text;
};

constexpr remark_band equal_to(double bound, std::string_view text)
{
    return {band_test::equal_to, bound, bound, text};
}

constexpr remark_band at_most(double bound, std::string_view text)
{
    return {band_test::at_most, bound, bound, text};
}

constexpr remark_band at_least(double bound, std::string_view text)
{
    return {band_test::at_least, bound, bound, text};
}

constexpr remark_band between(double low, double high, std::string_view text)
{
    return {band_test::between, low, high, text};
}

// A free door draws the cheer instead of a remark.
constexpr int cover_charge_question = 1;

// No row holds 0, so a free door gets the cheer alone. Bounds leave gaps between whole numbers:
// 4.5 draws no remark.
constexpr std::array cover_charge_bands = {
    between(1, 4, "What an odd cover charge."),
    equal_to(5, "This ain't no reggae party, 5 dollars at the door..."),
    between(6, 10, "A resonable cover charge."),
    between(11, 20, "No free booze here."),
    at_least(21, "What is this a fund raiser?"),
};

constexpr std::array guest_count_bands = {
    at_most(5, "No friends?"),
    between(6, 24, "A shindig!"),
    between(25, 49, "Now that's a party!"),
    between(50, 99, "Good old fashion rager!"),
    at_least(100, "Call in the National Guard!!!"),
};

// The rows do not overlap, so their order does not change which remark is written, but it sets the
// band numbers: 0 is six beers, 2 is two or fewer.
constexpr std::array beers_per_hour_bands = {
    equal_to(6, "Your friends are lushes."),     at_least(7, "Bring on the coma!"),
    at_most(2, "What a bunch of lightweights!"), equal_to(3, "Keeping it mellow?"),
    equal_to(4, "Ahh... a nice steady pace."),   equal_to(5, "Gonna ty one on!"),
};

constexpr std::array drinking_hours_bands = {
    between(1, 3, "What is this a brunch?"),
    equal_to(4, "The night will still be young..."),
    equal_to(5, "Enough time to get good and loose..."),
    equal_to(6, "The long haul!"),
    at_least(7, "An all nighter!!!"),
};

constexpr std::array bottle_count_bands = {
    equal_to(1, "You need to get a couple bottles man."),
    equal_to(3, "Lets do some shots!"),
    equal_to(2, "People like liquor, is that sufficient?"),
    equal_to(4, "There will be hangovers."),
    at_least(5, "A nice fully stocked bar, your a gracious host!"),
};

constexpr std::array bottle_price_bands = {
    at_most(14, "The cheap stuff."),
    between(15, 29, "The good stuff."),
    at_least(30, "Drinking from the top shelf tonight!"),
};

constexpr std::array case_price_bands = {
    at_most(14, "The cheaper the beer, the more you can buy :)"),
    between(15, 29, "The better the beer, the better the morning..."),
    at_least(30, "Drinking the good stuff, nice!"),
};

// Position is the question number less one. Spans let tables of different lengths share one array.
constexpr auto bands_by_question = std::to_array<std::span<const remark_band>>({
    cover_charge_bands,
    guest_count_bands,
    beers_per_hour_bands,
    drinking_hours_bands,
    bottle_count_bands,
    bottle_price_bands,
    case_price_bands,
});

// Compares in the answer's own precision.
template <typename T>
bool band_holds(const remark_band& band, T value)
{
    const T low = static_cast<T>(band.low);
    const T high = static_cast<T>(band.high);
    // Not-a-number fails all four comparisons, so it draws no remark.
    switch (band.test) {
    case band_test::equal_to: return value == low;
    case band_test::at_most: return value <= high;
    case band_test::at_least: return value >= low;
    case band_test::between: return low <= value && value <= high;
    }
    return false;
}

template <typename T>
void write_remarks(std::ostream& out, int question, T value)
{
    if (question == cover_charge_question && value == 0)
        free_entry_cheer(out);
    // A question outside 1 to 7 makes `at` throw std::out_of_range; 0 wraps to a huge index. The
    // loop does not stop at a match, so overlapping rows would each print.
    for (const remark_band& band : bands_by_question.at(question - 1))
        if (band_holds(band, value))
            print_remark(out, band.text);
}

}  // namespace

void write_answer_remarks(std::ostream& out, int question, float value)
{
    write_remarks(out, question, value);
}

void write_answer_remarks(std::ostream& out, int question, double value)
{
    write_remarks(out, question, value);
}

std::string_view remark_text(int question, std::size_t band)
{
    const std::span<const remark_band> bands = bands_by_question.at(question - 1);
    // For question 6, band 2 gives the top shelf text and band 3 an empty view.
    return band < bands.size() ? bands[band].text : std::string_view();
}
