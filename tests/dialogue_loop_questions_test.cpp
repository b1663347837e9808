// SPDX-License-Identifier: MIT
// Asking the seven questions: which answer goes to which field in which precision, what
// follows an answer that cannot be read, and input that ends in mid-round.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <sstream>
#include <string>

#include "dialogue_loop.h"
#include "named_cases.h"
#include "test_support.h"

namespace {

using fields = std::array<double, 7>;

fields fields_of(const party_answers& a)
{
    return {a.cover_charge, a.guest_count,  a.beers_per_hour, a.drinking_hours,
            a.bottle_count, a.bottle_price, a.case_price};
}

constexpr fields typical_fields = {5, 30, 3, 4, 2, 20, 25};

struct asking_case {
    const char* name;
    std::string input;
    fields expected;
    bool input_fails;
};

class QuestionAsking : public testing::TestWithParam<asking_case> {};

TEST_P(QuestionAsking, GivesTheseFields)
{
    const asking_case& c = GetParam();
    std::istringstream in(c.input);
    std::ostringstream out;
    EXPECT_EQ(fields_of(ask_questions(in, out)), c.expected);
    EXPECT_EQ(in.fail(), c.input_fails);
}

const asking_case asking_cases[] = {
    {"SevenAnswersOnOneLine", "5 30 3 4 2 20 25\n", typical_fields, false},
    {"LastAnswerWithoutLineBreak", "5 30 3 4 2 20 25", typical_fields, false},
    // What stops one answer is what the next question meets, and cannot read.
    {"TrailingLettersEndTheNumber", "5abc\n30 3 4 2 20 25\n", {5, 0, 0, 0, 0, 0, 0}, true},
    {"CommaEndsTheNumber", "1,5 30 3 4 2 20 25\n", {1, 0, 0, 0, 0, 0, 0}, true},
    {"ColonEndsTheNumber", "5:3 30 3 4 2 20 25\n", {5, 0, 0, 0, 0, 0, 0}, true},
    {"SlashEndsTheNumber", "5/3 30 3 4 2 20 25\n", {5, 0, 0, 0, 0, 0, 0}, true},
    {"InputEndsMidCycle", "5 30\n", {5, 30, 0, 0, 0, 0, 0}, true},
    {"NoInputAtAll", "", {}, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, QuestionAsking, testing::ValuesIn(asking_cases), case_name);

// The typical answers, with `answer` typed at the question numbered `at` from 0.
std::string typical_but(std::size_t at, const std::string& answer)
{
    std::string input;
    for (std::size_t i = 0; i < typical_fields.size(); ++i)
        input += (i == at ? answer : typical_replies[i]) + "\n";
    return input;
}

struct question_case {
    const char* name;
    std::size_t at;
    bool double_precision;
};

class EachQuestion : public testing::TestWithParam<question_case> {};

TEST_P(EachQuestion, RoundsItsAnswerToItsOwnPrecision)
{
    const question_case& c = GetParam();
    std::istringstream in(typical_but(c.at, "16777217"));
    std::ostringstream out;
    fields expected = typical_fields;
    expected[c.at] = c.double_precision ? 16777217 : 16777216;
    EXPECT_EQ(fields_of(ask_questions(in, out)), expected);
    EXPECT_FALSE(in.fail());
}

TEST_P(EachQuestion, TakesTooLargeForSingleOnlyIfDouble)
{
    const question_case& c = GetParam();
    std::istringstream in(typical_but(c.at, "1e39"));
    std::ostringstream out;
    fields expected = typical_fields;
    expected[c.at] = c.double_precision ? 1e39 : FLT_MAX;
    if (!c.double_precision)
        std::fill(expected.begin() + c.at + 1, expected.end(), 0);
    EXPECT_EQ(fields_of(ask_questions(in, out)), expected);
    EXPECT_EQ(in.fail(), !c.double_precision);
}

TEST_P(EachQuestion, UnreadableAnswerZeroesItAndEveryLaterOne)
{
    const question_case& c = GetParam();
    std::istringstream in(typical_but(c.at, "abc"));
    std::ostringstream out;
    fields expected = typical_fields;
    std::fill(expected.begin() + c.at, expected.end(), 0);
    EXPECT_EQ(fields_of(ask_questions(in, out)), expected);
    EXPECT_TRUE(in.fail());
}

const question_case question_cases[] = {
    {"CoverCharge", 0, false},   {"GuestCount", 1, false},  {"BeersPerHour", 2, false},
    {"DrinkingHours", 3, false}, {"BottleCount", 4, false}, {"BottlePrice", 5, true},
    {"CasePrice", 6, true},
};

INSTANTIATE_TEST_SUITE_P(Questions, EachQuestion, testing::ValuesIn(question_cases), case_name);

// An answer within half a single-precision step of a band's edge: a single-precision answer is
// read as the edge itself and draws the edge's remark; a price, in double precision, falls
// between the bands and draws none, as it would were it judged in single precision after all.
// (A single-precision answer judged in double precision is the same value, so no answer could
// tell that apart.)
struct judged_case {
    const char* name;
    std::size_t at;
    std::string answer;
    const char* remark;  // nullptr: no remark
};

class AnswerJudged : public testing::TestWithParam<judged_case> {};

TEST_P(AnswerJudged, InThePrecisionItIsReadIn)
{
    const judged_case& c = GetParam();
    std::istringstream in(typical_but(c.at, c.answer));
    std::ostringstream out;
    ask_questions(in, out);
    const std::string asked = prompt(questions[c.at]);
    const std::size_t from = out.str().find(asked) + asked.size();
    const std::size_t to = c.at + 1 < typical_fields.size()
                               ? out.str().find(prompt(questions[c.at + 1]), from)
                               : out.str().size();
    EXPECT_EQ(out.str().substr(from, to - from), c.remark ? remark(c.remark) : "");
}

const judged_case judged_cases[] = {
    {"CoverCharge", 0, "5.0000001", "This ain't no reggae party, 5 dollars at the door..."},
    {"GuestCount", 1, "24.9999999", "Now that's a party!"},
    {"BeersPerHour", 2, "3.0000001", "Keeping it mellow?"},
    {"DrinkingHours", 3, "3.9999999", "The night will still be young..."},
    {"BottleCount", 4, "2.0000001", "People like liquor, is that sufficient?"},
    {"BottlePriceJustAboveCheap", 5, "14.0000001", nullptr},
    {"BottlePriceJustBelowTopShelf", 5, "29.9999999", nullptr},
    {"CasePriceJustAboveCheaper", 6, "14.0000001", nullptr},
    {"CasePriceJustBelowTheGoodStuff", 6, "29.9999999", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Questions, AnswerJudged, testing::ValuesIn(judged_cases), case_name);

TEST(QuestionAskingLeftovers, RestOfTheLineWaitsForTheNextRead)
{
    std::istringstream in("5 30 3 4 2 20 25 n rest\n");
    std::ostringstream out;
    ask_questions(in, out);
    std::string rest;
    in >> rest;
    EXPECT_EQ(rest, "n");
}

TEST(QuestionAskingPrompts, EveryPromptIsWrittenEvenAfterAFailedRead)
{
    std::istringstream in("abc\n");
    std::ostringstream out;
    ask_questions(in, out);
    EXPECT_EQ(count_of(out.str(), GREEN "\n"), 7u);
    EXPECT_NE(out.str().find(prompt(questions[6])), std::string::npos);
}

}  // namespace
