// SPDX-License-Identifier: MIT
// A run's output read back into its plans: the bands, the report's numbers and the money's
// kind, whatever the wording around them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/answer_remarks.h"
#include "plan_digests.h"
#include "plan_summary.h"
#include "test_support.h"

namespace {

// Checks how a run's output is reduced to one line a round: the band of each answer's remark, the
// case count and the money line. Most tests take the output of a typical run, alter it in one
// place with replaced() and summarise it again. New wording in a question or the report must leave
// the line as it was, while a changed remark, number or prompt must show in it.
std::vector<std::string> summaries_of(const std::string& input)
{
    return round_summaries(run_as_the_program(input).output);
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    // Only the first occurrence is replaced. A missing one fails the test but returns the text
    // unchanged, since replace() would throw at npos.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "no " << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// 30 guests, 3 hours and 4 beers make 360 beers, 15 cases, less 2 bottles: 13. At $25 that is
// $325, less $150 at the door, plus $40 of liquor: $215.
const std::string typical_plan = "bands 2 3 4 2 3 2 2, cases 13, cost $215.00";

TEST(PlanSummary, GivesEachAnswersBandAndTheReportsNumbers)
{
    // The fourth round comes to $0.50, too little for a money line. The last needs about -0.21
    // cases, which round up to -0 with the sign kept, and its $24.75 at the door less $7.25 of
    // liquor leaves $17.50.
    EXPECT_EQ(summaries_of("5 30 3 4 2 20 25 y 0 6 6 5 1 14 14 y 10 100 2 5 3 15 20 y "
                           "10 30 3 4 2 20.25 20 y 4.5 5.5 2.5 .5 .5 14.5 29.5 n\n"),
              (std::vector<std::string>{
                  typical_plan,
                  "bands cheer 2 1 3 1 1 1, cases 7, cost $112.00",
                  "bands 3 5 3 3 2 2 2, cases 39, takings $175.00",
                  "bands 3 3 4 2 3 2 2, cases 13, no money line",
                  "bands - - - - - - -, cases -0, takings $17.50",
              }));
}

// Every blank doubled: other words, the same numbers and styles.
std::string reworded(const std::string& text)
{
    std::string doubled;
    for (const char c : text) {
        doubled += c;
        if (c == ' ')
            doubled += ' ';
    }
    return doubled;
}

TEST(PlanSummary, ReadsTheWordingOnlyOfTheRemarks)
{
    const std::string output = run_as_the_program("5 30 3 4 2 20 25 n\n").output;
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(
            round_summaries(replaced(output, prompt(questions[i]), prompt(reworded(questions[i])))),
            std::vector<std::string>{typical_plan})
            << questions[i];
    EXPECT_EQ(round_summaries(replaced(output, typical_report, reworded(typical_report))),
              std::vector<std::string>{typical_plan});
    // The third answer's band 4, as remark_text() counts questions from 1 but bands from 0.
    // Reworded, it matches no band and reads as "-".
    const std::string mellow = remark(std::string(remark_text(3, 3)));
    EXPECT_EQ(round_summaries(replaced(output, mellow, reworded(mellow))),
              std::vector<std::string>{"bands 2 3 - 2 3 2 2, cases 13, cost $215.00"});
}

TEST(PlanSummary, TakesANaNsSignForNoDifferenceAndAnyOtherByteForOne)
{
    const std::string output = run_as_the_program("5 30 3 4 2 20 25 n\n").output;
    const auto with_count = [&output](const std::string& count) {
        return round_summaries(replaced(output, GREEN "13", GREEN + count));
    };
    EXPECT_EQ(with_count("-nan"), with_count("nan"));
    EXPECT_NE(with_count("-1"), with_count("1"));
    // A thousands separator must not pass for the same number.
    EXPECT_NE(with_count("1,000"), with_count("1000"));
    EXPECT_EQ(round_summaries(replaced(output, "$215.00", "$-nan")),
              round_summaries(replaced(output, "$215.00", "$nan")));
}

TEST(PlanSummary, CountsEveryRemarkAnAnswerDrawsAndEveryPromptMissing)
{
    const std::string output = run_as_the_program("5 30 3 4 2 20 25 n\n").output;
    const std::string reggae = remark(std::string(remark_text(1, 1)));
    const std::string odd = remark(std::string(remark_text(1, 0)));
    // The bands come out in ascending order, though the remark of band 2 is shown first.
    EXPECT_EQ(round_summaries(replaced(output, reggae, reggae + odd)),
              std::vector<std::string>{"bands 1+2 3 4 2 3 2 2, cases 13, cost $215.00"});
    // With one prompt lost, the later remarks stand under the wrong question's number, so they
    // match no band there.
    EXPECT_EQ(round_summaries(replaced(output, prompt(questions[1]), questions[1])),
              std::vector<std::string>{"bands 2 - - - - - (6 prompts), cases 13, cost $215.00"});
    // The repeated prompt leaves the seventh without a remark, and the eighth, past the last
    // question, reads as "?".
    EXPECT_EQ(
        round_summaries(
            replaced(output, prompt(questions[6]), prompt(questions[6]) + prompt(questions[6]))),
        std::vector<std::string>{"bands 2 3 4 2 3 2 - ? (8 prompts), cases 13, cost $215.00"});
}

}  // namespace
