// SPDX-License-Identifier: MIT
// The end-of-file key at a terminal, which reports the end once and then reads on: after the
// last answer the program ends there and reads none of the keys typed after it.
#include <gtest/gtest.h>

#include "named_cases.h"
#include "terminal_session.h"
#include "test_support.h"

namespace {

struct end_key_case {
    const char* name;
    const char* last_keys;  // the seventh answer, the end-of-file key, and then more
};

class TerminalEndKey : public testing::TestWithParam<end_key_case> {};

TEST_P(TerminalEndKey, EndsTheProgramAfterAWholeRound)
{
    terminal_session terminal;
    for (std::size_t i = 0; i + 2 < questions.size(); ++i) {
        ASSERT_TRUE(terminal.wait_for(questions[i])) << "never shown: " << questions[i];
        terminal.type(typical_replies[i] + "\n");
    }
    ASSERT_TRUE(terminal.wait_for(questions[6]));
    terminal.type(GetParam().last_keys);
    EXPECT_EQ(terminal.wait_for_exit(), 0);
    const std::string screen = terminal.screen();
    EXPECT_EQ(count_of(screen, expected_greeting), 1u) << "another round started";
    EXPECT_NE(screen.find(typical_report + expected_recalculation_question), std::string::npos);
}

// Ctrl-D is the end-of-file key: at the start of a line the read it ends returns nothing, and
// after typed characters it hands them over as they are, without a line break.
INSTANTIATE_TEST_SUITE_P(
    Keys, TerminalEndKey,
    testing::Values(end_key_case{"OnTheLineAfterTheAnswer", "25\n\x04y\n"},
                    end_key_case{"RightAfterTheAnswerThenAgain", "25\x04\x04y\n"},
                    end_key_case{"TwiceOnTheLineAfterTheAnswer", "25\n\x04\x04y\n"}),
    case_name);

}  // namespace
