// SPDX-License-Identifier: MIT
// The dialogue loop run in-process: whole transcripts, recalculation and exit status.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>

#include "blank_ctype.h"
#include "flush_counter.h"
#include "named_cases.h"
#include "test_support.h"

namespace {

TEST(DialogueLoop, NothingCarriesOverFromTheCycleBefore)
{
    const std::string second_cycle_input = "0 1 1 1 0 0 1\nn\n";
    const dialogue_run two = run_dialogue_on(typical_answers + "Y\n" + second_cycle_input);
    const dialogue_run alone = run_dialogue_on(second_cycle_input);
    EXPECT_EQ(two.output, typical_cycle + alone.output);
}

TEST(DialogueLoop, YesAnswersOnlyWithItsFirstLetter)
{
    // "es" is left for the next cycle's first question, which cannot read it.
    const dialogue_run run = run_dialogue_on(typical_answers + "yes\n" + typical_answers);
    EXPECT_EQ(count_of(run.output, expected_greeting), 2u);
    const std::string second = run.output.substr(typical_cycle.size());
    const std::string cheer_after_first_prompt = prompt(questions[0]) + RED "F";
    EXPECT_NE(second.find(cheer_after_first_prompt), std::string::npos);
    EXPECT_NE(second.find("You will make " GREEN "$0.00"), std::string::npos);
    EXPECT_TRUE(run.output.ends_with(expected_recalculation_question));
    EXPECT_EQ(run.status, 1);
}

TEST(DialogueLoop, OnlyYOrCapitalYAsTheReplyStartsAnotherRound)
{
    for (int byte = 0; byte < 256; ++byte) {
        const char reply = static_cast<char>(byte);
        SCOPED_TRACE("reply byte " + std::to_string(byte));
        // White space is skipped, so the next round's first answer is the reply then.
        const dialogue_run run =
            run_dialogue_on(typical_answers + reply + "\n" + typical_answers + "n\n");
        const bool yes = reply == 'y' || reply == 'Y';
        EXPECT_TRUE(run.output == (yes ? typical_cycle + typical_cycle : typical_cycle))
            << count_of(run.output, expected_greeting) << " rounds ran";
        EXPECT_EQ(run.status, 0);
    }
}

TEST(DialogueLoop, ReplyIsTheFirstCharacterAfterWhiteSpaceOfAnyKind)
{
    // A file saved with carriage returns at the ends of its lines among them.
    for (const char blank : {' ', '\t', '\n', '\v', '\f', '\r'}) {
        SCOPED_TRACE("white space byte " + std::to_string(blank));
        const std::string before_reply(3, blank);
        const dialogue_run run =
            run_dialogue_on(typical_answers + before_reply + "y\n" + typical_answers + "n\n");
        EXPECT_TRUE(run.output == typical_cycle + typical_cycle)
            << count_of(run.output, expected_greeting) << " rounds ran";
        EXPECT_EQ(run.status, 0);
    }
}

// Input that notes what the dialogue had written by the time it asked for more than there is.
class input_watching_output : public std::streambuf {
public:
    input_watching_output(std::string text, const std::ostringstream& out)
        : text_(std::move(text)), out_(out)
    {
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }
    std::optional<std::string> written_when_input_ran_out;

protected:
    int_type underflow() override
    {
        if (!written_when_input_ran_out)
            written_when_input_ran_out = out_.str();
        return traits_type::eof();
    }

private:
    std::string text_;
    const std::ostringstream& out_;
};

TEST(DialogueLoop, NextRoundIsWrittenBeforeAnythingPastTheYesIsRead)
{
    // At a terminal the line after the reply is typed only once the next question shows.
    std::ostringstream out;
    input_watching_output input(typical_answers + "y\n", out);
    std::istream in(&input);
    run_dialogue(in, out);
    ASSERT_TRUE(input.written_when_input_ran_out);
    EXPECT_EQ(*input.written_when_input_ran_out,
              typical_cycle + expected_greeting + prompt(questions[0]));
}

// The decimal point of a locale such as de_DE's.
struct comma_decimal_point : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(DialogueLoop, ReadsAFullStopAsTheDecimalPointWhateverTheStreamsLocale)
{
    const std::string input = "1,5 30 3 4 2 20 25\nn\n";
    std::istringstream in(input);
    in.imbue(std::locale(in.getloc(), new comma_decimal_point));
    std::ostringstream out;
    const int status = run_dialogue(in, out);
    const dialogue_run classic = run_dialogue_on(input);
    EXPECT_TRUE(out.str() == classic.output) << "1,5 must read as 1, not as 1.5";
    EXPECT_EQ(status, 1) << "the comma cannot start the next answer";
}

TEST(DialogueLoop, ReadsTheReplyInTheClassicLocaleWhateverTheCallersIs)
{
    const std::locale before =
        std::locale::global(std::locale(std::locale::classic(), new counts_as_blank<'x'>));
    std::istringstream in(typical_answers + "xy\n" + typical_answers + "n\n");
    std::ostringstream out;
    const int status = run_dialogue(in, out);
    std::locale::global(before);
    EXPECT_EQ(count_of(out.str(), expected_greeting), 1u) << "x is the reply, not a blank before y";
    EXPECT_EQ(status, 0);
}

TEST(DialogueLoop, EachCycleTakesTheProcesssNumericLocaleFromTheEnvironment)
{
    // Any locale but "C" would do: Debian's C library comes with C.UTF-8.
    if (!std::setlocale(LC_NUMERIC, "C.UTF-8"))
        GTEST_SKIP() << "this C library has no locale C.UTF-8 to take";
    const char* const before = std::getenv("LC_ALL");
    const std::string kept = before ? before : "";
    setenv("LC_ALL", "C.UTF-8", 1);
    std::setlocale(LC_NUMERIC, "C");
    run_dialogue_on(typical_answers + "n\n");
    const std::string taken = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "C");
    if (before)
        setenv("LC_ALL", kept.c_str(), 1);
    else
        unsetenv("LC_ALL");
    EXPECT_EQ(taken, "C.UTF-8");
}

// The power is wider than any an int64 holds, and its digits far outnumber the answer's.
TEST(DialogueLoop, AnswerOfManyDigitsTimesTheWidestNegativePowerIsAFreeDoor)
{
    const std::string tiny = "0." + std::string(800, '1') + "e-99999999999999999999";
    const dialogue_run run = run_dialogue_on(tiny + " 30 3 4 2 20 25 n\n");
    const dialogue_run free_door = run_dialogue_on("0 30 3 4 2 20 25 n\n");
    EXPECT_EQ(run.output, free_door.output);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(free_door.output.find(prompt(questions[0]) + expected_cheer), std::string::npos);
}

// In-process, nothing asks for a flush but the end of the run: flushing before a read is the
// input stream buffer's job. So any more flushes are writes the README does not promise.
class EveryKindOfPlan : public testing::TestWithParam<plan_kind> {};

TEST_P(EveryKindOfPlan, IsFlushedOnlyAtTheEnd)
{
    const plan_kind& plan = GetParam();
    flush_counter sink;
    std::ostream out(&sink);
    std::istringstream in(plan.answers + "y\n" + plan.answers + "y\n" + plan.answers + "n\n");
    EXPECT_EQ(run_dialogue(in, out), 0);
    EXPECT_EQ(count_of(sink.str(), plan.shows), 3u) << "not a plan of this kind";
    EXPECT_EQ(sink.flushes, 1);
}

INSTANTIATE_TEST_SUITE_P(Plans, EveryKindOfPlan, testing::ValuesIn(plan_kinds), case_name);

// A round cut short, by an answer that is not read as typed or by the end of the input, ends
// the run: it too is flushed only then.
struct cut_short_case {
    const char* name;
    std::string input;
};

class CutShortRound : public testing::TestWithParam<cut_short_case> {};

TEST_P(CutShortRound, IsFlushedOnlyAtTheEnd)
{
    flush_counter sink;
    std::ostream out(&sink);
    std::istringstream in(GetParam().input);
    EXPECT_EQ(run_dialogue(in, out), 1);
    EXPECT_TRUE(sink.str().ends_with(expected_recalculation_question));
    EXPECT_EQ(sink.flushes, 1);
}

const cut_short_case cut_short_cases[] = {
    {"UnreadableAnswer", "5 thirty 3 4 2 20 25 n\n"},
    {"TooLargeAnswer", "5 30 3 4 2 20 1e309 n\n"},
    {"InputEndingMidRound", "5 30 3"},
    {"UnreadableAnswerInTheSecondRound", typical_answers + "y\n5 30 x 4 2 20 25 n\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, CutShortRound, testing::ValuesIn(cut_short_cases), case_name);

struct ending_case {
    const char* name;
    std::string input;
    std::size_t cycles;
    int status;
    std::optional<std::string> output = std::nullopt;  // every byte, where a case pins it
};

class DialogueEnding : public testing::TestWithParam<ending_case> {};

TEST_P(DialogueEnding, EndsWithThisStatusAfterTheseCycles)
{
    const ending_case& c = GetParam();
    const dialogue_run run = run_dialogue_on(c.input);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(count_of(run.output, expected_greeting), c.cycles);
    EXPECT_TRUE(run.output.ends_with(expected_recalculation_question))
        << "nothing may follow the recalculation question";
    if (c.output) {
        EXPECT_EQ(run.output, *c.output);
    }
}

const ending_case ending_cases[] = {
    {"No", typical_answers + "n\n", 1, 0, typical_cycle},
    {"CapitalNo", typical_answers + "N\n", 1, 0},
    {"AnyOtherLetter", typical_answers + "q\n", 1, 0},
    {"DigitIsNotYes", typical_answers + "1\n", 1, 0},
    {"LetterAfterYIsNotYes", typical_answers + "z\n", 1, 0},
    {"LetterAfterCapitalYIsNotYes", typical_answers + "Z\n", 1, 0},
    {"YesThenNo", typical_answers + "y\n" + typical_answers + "n\n", 2, 0,
     typical_cycle + typical_cycle},
    {"CapitalYesThenNo", typical_answers + "Y\n" + typical_answers + "n\n", 2, 0},
    // The reply is its first character alone: the next round's answers may follow it at once.
    {"YesRightBeforeTheNextAnswers", typical_answers + "y5 30 3 4 2 20 25 n\n", 2, 0,
     typical_cycle + typical_cycle},
    {"ThreeCycles", typical_answers + "y " + typical_answers + "y\n" + typical_answers + "x", 3, 0},
    {"EndAtRecalculation", typical_answers, 1, 0},
    {"EndRightAfterSeventhAnswer", "5 30 3 4 2 20 25", 1, 0},
    {"EndAfterBlanksAtRecalculation", typical_answers + "  \n\t", 1, 0},
    {"EndMidCycle", "5\n30\n3\n", 1, 1},
    {"EndMidAnswer", "5\n30\n3\n4\n2\n20\n2", 1, 0},
    {"EndBeforeAnything", "", 1, 1},
    {"EndAfterYes", typical_answers + "y\n", 2, 1},
    {"UnreadableAnswer", "5\nthirty\n3\n4\n2\n20\n25\nn\n", 1, 1},
    {"OutOfRangeAnswer", "5\n1e39\n3\n4\n2\n20\n25\nn\n", 1, 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, DialogueEnding, testing::ValuesIn(ending_cases), case_name);

// Accepts `room` bytes, then refuses every write, like a full disk; or, with `room` unset,
// takes every byte and refuses them only when flushed, as buffered output to a full disk does.
// It keeps no put area of a C++ library's, so every byte comes to overflow() and is counted
// whatever the library.
class refusing_sink : public std::streambuf {
public:
    explicit refusing_sink(std::optional<std::size_t> room) : room_(room) {}

    const std::string& str() const { return taken_; }

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        if (room_) {
            if (*room_ == 0)
                return traits_type::eof();
            --*room_;
        }
        taken_ += traits_type::to_char_type(c);
        return c;
    }
    int sync() override { return room_ ? 0 : -1; }

private:
    std::optional<std::size_t> room_;
    std::string taken_;
};

struct lost_output_case {
    const char* name;
    std::optional<std::size_t> room;  // bytes the sink takes before it refuses
    std::string input;
    std::string left_unread;  // the next cycle's first answer, if input goes on
};

class LostOutput : public testing::TestWithParam<lost_output_case> {};

TEST_P(LostOutput, EndsWithFailureAndStartsNoNewCycle)
{
    refusing_sink sink(GetParam().room);
    std::ostream out(&sink);
    std::istringstream in(GetParam().input);
    EXPECT_EQ(run_dialogue(in, out), 1);
    std::string left;
    in >> left;
    EXPECT_EQ(left, GetParam().left_unread) << "a second cycle must not start after lost output";
    if (!GetParam().room) {
        EXPECT_EQ(sink.str(), typical_cycle) << "every byte was handed over before the flush";
    }
}

const std::string two_cycles = typical_answers + "y\n" + typical_answers + "n\n";

const lost_output_case lost_output_cases[] = {
    {"AtOnceThenYes", 0, two_cycles, "5"},
    {"MidGreetingThenYes", 100, two_cycles, "5"},
    {"AtTheLastByteThenYes", typical_cycle.size() - 1, two_cycles, "5"},
    {"AtOnceThenInputEnds", 0, typical_answers, ""},
    {"AtTheLastByteThenInputEnds", typical_cycle.size() - 1, typical_answers, ""},
    {"AtTheLastFlushAfterNo", std::nullopt, typical_answers + "n\n", ""},
    {"AtTheLastFlushAfterInputEnds", std::nullopt, typical_answers, ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, LostOutput, testing::ValuesIn(lost_output_cases), case_name);

}  // namespace
