// SPDX-License-Identifier: MIT
// Input cut short at every byte of a three-round session: each run ends, agrees with the
// full run up to the question being answered, and reports success only for whole rounds.
#include <gtest/gtest.h>

#include <cctype>

#include "test_support.h"

namespace {

const std::string three_rounds =
    typical_answers + "y\n" + "10 100 2 5 3 15 20\nY\n" + "0\t6 6 5 1 14 14 n\n";

// Where in the full run's output each question ends, in the order they are asked.
std::vector<std::size_t> question_ends(const std::string& output)
{
    std::vector<std::size_t> ends;
    for (std::size_t at = 0, i = 0;; ++i) {
        const std::string& question = questions[i % questions.size()];
        at = output.find(question, at);
        if (at == std::string::npos)
            return ends;
        at += question.size();
        ends.push_back(at);
    }
}

std::size_t count_tokens(const std::string& text)
{
    std::size_t tokens = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!std::isspace(static_cast<unsigned char>(text[i])) &&
            (i == 0 || std::isspace(static_cast<unsigned char>(text[i - 1]))))
            ++tokens;
    return tokens;
}

class InputEnd : public testing::Test {
protected:
    static void SetUpTestSuite() { full_ = run_dialogue_on(three_rounds); }
    static dialogue_run full_;
};

dialogue_run InputEnd::full_;

TEST_F(InputEnd, FullSessionRunsThreeRounds)
{
    EXPECT_EQ(full_.status, 0);
    EXPECT_EQ(count_of(full_.output, expected_greeting), 3u);
    EXPECT_EQ(question_ends(full_.output).size(), 24u);
}

TEST_F(InputEnd, AtEveryByteTheRunEndsAndAgreesUpToTheQuestionBeingAnswered)
{
    const std::vector<std::size_t> ends = question_ends(full_.output);
    for (std::size_t cut = 0; cut < three_rounds.size(); ++cut) {
        SCOPED_TRACE("input cut after " + std::to_string(cut) + " bytes");
        const std::string input = three_rounds.substr(0, cut);
        const dialogue_run run = run_dialogue_on(input);

        const std::size_t tokens = count_tokens(input);
        const bool mid_token = cut > 0 && !std::isspace(static_cast<unsigned char>(input.back()));
        const std::size_t answering = mid_token ? tokens - 1 : tokens;
        ASSERT_LT(answering, ends.size());
        EXPECT_EQ(run.output.substr(0, ends[answering]), full_.output.substr(0, ends[answering]));
        EXPECT_TRUE(run.output.ends_with(expected_recalculation_question));

        // Every round but the last was answered in full and continued with y or Y.
        const std::size_t rounds = 1 + std::min<std::size_t>(tokens / 8, 2);
        const std::size_t answered_in_last_round = tokens - 8 * (rounds - 1);
        EXPECT_EQ(count_of(run.output, expected_greeting), rounds);
        EXPECT_EQ(run.status, answered_in_last_round >= 7 ? 0 : 1);
    }
}

}  // namespace
