// SPDX-License-Identifier: MIT
// The gaps between the remark bands, where an answer draws no remark, found by asking the
// program's own bands, against what the documents say of them: the manual page lists every gap,
// and the README names a few.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/answer_remarks.h"
#include "remarks_on.h"
#include "test_support.h"

namespace {

bool draws_nothing(int question, double value)
{
    return remarks_on(question, value).empty();
}

// The bands' bounds are whole numbers, all within this of zero, so an answer draws what the
// whole answer at it draws, or, between two whole answers, what their midpoint draws.
constexpr int widest_bound = 1000;
// Beyond every bound, and held in either precision.
constexpr double far_beyond = 3.4e38;

// The answers probed, in half steps: place p stands for answer p / 2, a whole answer where p is
// even, the open stretch between two whole answers where it is odd. The first and the last
// place, both odd, stand for every answer below and above the bounds.
constexpr int lowest_place = -2 * widest_bound - 1;
constexpr int highest_place = 2 * widest_bound + 1;

double answer_at(int place)
{
    return place / 2.0;
}

std::string whole_answer_at(int place)
{
    return std::to_string(place / 2);
}

// Which places of one question's answers draw no remark.
class gap_map {
public:
    explicit gap_map(int question)
    {
        for (int place = lowest_place; place <= highest_place; ++place)
            gaps_.push_back(draws_nothing(question, answer_at(place)));
    }

    bool gap_at(int place) const { return gaps_.at(place - lowest_place); }

private:
    std::vector<bool> gaps_;
};

// "a", "a or b", "a, b or c", with `last` before the last item instead of `separator`.
std::string listed(const std::vector<std::string>& items, const std::string& separator,
                   const std::string& last)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : i + 1 == items.size() ? last : separator) + items[i];
    return text;
}

// One question's gaps in the manual's words, such as "below 1 (but not 0), or between 4 and 6
// (but not 5), 10 and 11, or 20 and 21": each run of stretches that draw nothing, with the
// whole answers among them that draw a remark.
std::string gaps_in_words(const gap_map& map)
{
    std::string below;
    std::string above;
    std::vector<std::string> between;
    for (int place = lowest_place; place <= highest_place; place += 2) {
        if (!map.gap_at(place))
            continue;
        const int first = place;
        std::vector<std::string> drawing;
        for (; place + 2 <= highest_place && map.gap_at(place + 2); place += 2)
            if (!map.gap_at(place + 1))
                drawing.push_back(whole_answer_at(place + 1));
        const std::string but_not =
            drawing.empty() ? "" : " (but not " + listed(drawing, ", ", " or ") + ")";
        if (first == lowest_place)
            below = "below " + whole_answer_at(place + 1) + but_not;
        else if (place == highest_place)
            above = "above " + whole_answer_at(first - 1) + but_not;
        else
            between.push_back(whole_answer_at(first - 1) + " and " + whole_answer_at(place + 1) +
                              but_not);
    }
    std::vector<std::string> parts;
    if (!below.empty())
        parts.push_back(below);
    if (!between.empty())
        parts.push_back("between " + listed(between, ", ", ", or "));
    if (!above.empty())
        parts.push_back(above);
    return listed(parts, ", ", ", or ");
}

// What the manual calls the answers of each question; questions named together must have the
// same gaps.
struct gap_subject {
    const char* words;
    std::vector<int> questions;
};

const gap_subject gap_subjects[] = {
    {"a door charge", {1}}, {"guests", {2}},  {"beers an hour", {3}},
    {"hours", {4}},         {"bottles", {5}}, {"prices", {6, 7}},
};

// The sentence the manual page must list the gaps in, from the program's bands.
std::string gaps_sentence()
{
    std::vector<std::string> items;
    for (const gap_subject& subject : gap_subjects) {
        const std::string words = gaps_in_words(gap_map(subject.questions.front()));
        for (const int question : subject.questions)
            EXPECT_EQ(gaps_in_words(gap_map(question)), words)
                << "the manual names the gaps of question " << question << " as those of "
                << subject.words;
        if (!words.empty())
            items.push_back(subject.words + (" " + words));
    }
    return "The gaps are: " + listed(items, "; ", "; and ") + ".";
}

// Text with each line break a blank, as a reader sees it.
std::string on_one_line(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// The manual page's sentence listing the gaps, from its source, its lines joined.
std::string manual_gaps_sentence()
{
    const std::string page = file_contents(TALLOWICK_SOURCE_DIR "/man/tallowick.1");
    const std::size_t start = page.find("The gaps are:");
    if (start == std::string::npos)
        return "";
    const std::size_t end = page.find(".\n", start);
    return on_one_line(page.substr(start, end + 1 - start));
}

TEST(DocumentedGaps, NoBandBoundLiesBeyondTheAnswersProbed)
{
    for (int question = 1; question <= 7; ++question) {
        EXPECT_EQ(remarks_on(question, -far_beyond), remarks_on(question, answer_at(lowest_place)))
            << "question " << question;
        EXPECT_EQ(remarks_on(question, far_beyond), remarks_on(question, answer_at(highest_place)))
            << "question " << question;
    }
}

// Else a gap would take in a whole answer at its end, which "between 4 and 5" leaves out.
TEST(DocumentedGaps, WholeAnswersInAGapLieInsideIt)
{
    for (int question = 1; question <= 7; ++question) {
        const gap_map map(question);
        for (int place = lowest_place + 1; place < highest_place; place += 2)
            if (map.gap_at(place)) {
                EXPECT_TRUE(map.gap_at(place - 1) && map.gap_at(place + 1))
                    << "question " << question << ", answer " << answer_at(place);
            }
    }
}

TEST(DocumentedGaps, ManualPageListsEveryGapOfTheBands)
{
    EXPECT_EQ(manual_gaps_sentence(), gaps_sentence());
}

// The README's examples of gaps: each phrase, and the answers it stands for, from `low` to
// `high` but for `but_not`.
struct readme_gap {
    const char* phrase;
    int question;
    double low;
    double high;
    std::optional<double> but_not;
};

constexpr double unbounded = std::numeric_limits<double>::infinity();

const readme_gap readme_gaps[] = {
    {"a door charge of 4.5", 1, 4.5, 4.5, {}},        {"below 1 but not 0", 1, -unbounded, 0.5, 0},
    {"2.5 beers an hour", 3, 2.5, 2.5, {}},           {"less than an hour", 4, -unbounded, 0.5, {}},
    {"less than one bottle", 5, -unbounded, 0.5, {}},
};

TEST(DocumentedGaps, ReadmeExamplesDrawNoRemark)
{
    const std::string readme = on_one_line(file_contents(TALLOWICK_SOURCE_DIR "/README.md"));
    for (const readme_gap& gap : readme_gaps) {
        SCOPED_TRACE(gap.phrase);
        EXPECT_NE(readme.find(gap.phrase), std::string::npos) << "not in the README";
        std::vector<double> answers;
        if (gap.low == -unbounded)
            answers.push_back(-far_beyond);
        for (int place = lowest_place; place <= highest_place; ++place)
            if (gap.low <= answer_at(place) && answer_at(place) <= gap.high)
                answers.push_back(answer_at(place));
        for (const double answer : answers)
            if (answer != gap.but_not) {
                EXPECT_TRUE(draws_nothing(gap.question, answer)) << "answer " << answer;
            }
    }
}

}  // namespace
