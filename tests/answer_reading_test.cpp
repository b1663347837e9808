// SPDX-License-Identifier: MIT
// How typed answers are read: what each field gets, and when input stops.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <sstream>
#include <tuple>

#include "dialogue_loop.h"
#include "named_cases.h"
#include "test_support.h"

namespace {

auto fields_of(const party_answers& a)
{
    return std::make_tuple(a.cover_charge, a.guest_count, a.beers_per_hour, a.drinking_hours,
                           a.bottle_count, a.bottle_price, a.case_price);
}

struct reading_case {
    const char* name;
    std::string input;
    party_answers expected;
    bool input_fails;
};

class AnswerReading : public testing::TestWithParam<reading_case> {};

TEST_P(AnswerReading, GivesTheseFields)
{
    const reading_case& c = GetParam();
    std::istringstream in(c.input);
    std::ostringstream out;
    const party_answers got = ask_questions(in, out);
    EXPECT_EQ(fields_of(got), fields_of(c.expected));
    EXPECT_EQ(in.fail(), c.input_fails);
}

const reading_case reading_cases[] = {
    {"SevenAnswersOnOneLine", "5 30 3 4 2 20 25\n", {5, 30, 3, 4, 2, 20, 25}, false},
    {"LastAnswerWithoutLineBreak", "5 30 3 4 2 20 25", {5, 30, 3, 4, 2, 20, 25}, false},
    {"AnyWhiteSpaceSeparates", "\t5\r\n\v30\f 3\n\n4 2 20 25", {5, 30, 3, 4, 2, 20, 25}, false},
    {"TrailingLettersEndTheNumber", "5abc\n30 3 4 2 20 25\n", {5, 0, 0, 0, 0, 0, 0}, true},
    {"CommaEndsTheNumber", "1,5 30 3 4 2 20 25\n", {1, 0, 0, 0, 0, 0, 0}, true},
    {"FractionsAndSigns", ".5 5. +3 2e1 1.5E-1 2.5 -7\n", {0.5f, 5, 3, 20, 0.15f, 2.5, -7}, false},
    {"ExponentWithoutDigits", "5e 30 3 4 2 20 25\n", {}, true},
    {"SignAlone", "+ 30 3 4 2 20 25\n", {}, true},
    {"PointAlone", ". 30 3 4 2 20 25\n", {}, true},
    {"ExponentFirst", "e5 30 3 4 2 20 25\n", {}, true},
    {"Word", "free 30 3 4 2 20 25\n", {}, true},
    {"SingleTooLarge", "1e39 30 3 4 2 20 25\n", {FLT_MAX, 0, 0, 0, 0, 0, 0}, true},
    {"SingleTooLargeNegative", "5 -1e39 3\n", {5, -FLT_MAX, 0, 0, 0, 0, 0}, true},
    {"DoubleTakesWhatSingleCannot", "5 30 3 4 2 1e39 25\n", {5, 30, 3, 4, 2, 1e39, 25}, false},
    {"DoubleTooLarge", "5 30 3 4 2 1e309 25\n", {5, 30, 3, 4, 2, DBL_MAX, 0}, true},
    {"DoubleTooLargeNegative", "5 30 3 4 2 20 -1e309\n", {5, 30, 3, 4, 2, 20, -DBL_MAX}, true},
    {"SingleRoundsToNearest", "5.0000001 30 3 4 2 20 25\n", {5, 30, 3, 4, 2, 20, 25}, false},
    {"InputEndsMidCycle", "5 30\n", {5, 30, 0, 0, 0, 0, 0}, true},
    {"NoInputAtAll", "", {}, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, AnswerReading, testing::ValuesIn(reading_cases), case_name);

TEST(AnswerReadingSign, MinusZeroKeepsItsSign)
{
    std::istringstream in("-0 30 3 4 2 20 25\n");
    std::ostringstream out;
    const party_answers got = ask_questions(in, out);
    EXPECT_EQ(got.cover_charge, 0.0f);
    EXPECT_TRUE(std::signbit(got.cover_charge));
    EXPECT_FALSE(in.fail());
}

TEST(AnswerReadingLeftovers, RestOfTheLineWaitsForTheNextRead)
{
    std::istringstream in("5 30 3 4 2 20 25 n rest\n");
    std::ostringstream out;
    ask_questions(in, out);
    std::string rest;
    in >> rest;
    EXPECT_EQ(rest, "n");
}

TEST(AnswerReadingPrompts, EveryPromptIsWrittenEvenAfterAFailedRead)
{
    std::istringstream in("abc\n");
    std::ostringstream out;
    ask_questions(in, out);
    EXPECT_EQ(count_of(out.str(), GREEN "\n"), 7u);
    EXPECT_NE(out.str().find(prompt(questions[6])), std::string::npos);
}

}  // namespace
