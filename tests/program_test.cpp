// SPDX-License-Identifier: MIT
// The real executable, run as a user runs it: piped, on a terminal, under another locale, with bad
// streams.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pthread.h>

#include "address_sanitizer.h"
#include "console/descriptor_input.h"
#include "console/descriptor_output.h"
#include "named_cases.h"
#include "preloading.h"
#include "program_runner.h"
#include "terminal_session.h"
#include "test_support.h"

namespace {

using namespace std::chrono_literals;

TEST(Program, PipedTypicalEveningIsExactAndSucceeds)
{
    const program_result run = run_program({.input = typical_answers + "n\n"});
    EXPECT_EQ(run.output, typical_cycle);
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.errors, "");
}

TEST(Program, UnreadableAnswerFailsSilently)
{
    const program_result run = run_program({.input = "5abc\n30 3 4 2 20 25\nn\n"});
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_TRUE(run.output.ends_with(expected_recalculation_question));
    EXPECT_EQ(run.errors, "");
}

struct lost_output_case {
    const char* name;
    program_options options;
    std::optional<std::string> output = std::nullopt;  // what did reach the file, if pinned
};

class LostProgramOutput : public testing::TestWithParam<lost_output_case> {};

TEST_P(LostProgramOutput, NeverReportsSuccess)
{
    const program_result run = run_program(GetParam().options);
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.errors, "");
    if (GetParam().output) {
        EXPECT_EQ(run.output, *GetParam().output);
    }
}

const std::string two_rounds = typical_answers + "y\n" + typical_answers + "n\n";
// The greeting goes out before the first read; the file is full partway through the rest.
constexpr long room = 1000;
std::vector<std::pair<std::string, std::string>> interrupted_close()
{
    auto environment = preloading(TALLOWICK_FAILING_CLOSE);
    environment.emplace_back("FAILING_CLOSE_ERROR", "EINTR");
    return environment;
}

INSTANTIATE_TEST_SUITE_P(
    Targets, LostProgramOutput,
    testing::Values(
        lost_output_case{"DevFull", {.input = two_rounds, .out = output_target::dev_full}},
        lost_output_case{"Closed", {.input = two_rounds, .out = output_target::closed}},
        lost_output_case{"FullAtTheLastFlushAfterNo",
                         {.input = typical_answers + "n\n", .file_size_limit = room},
                         typical_cycle.substr(0, room)},
        lost_output_case{"FullAtTheLastFlushAfterInputEnds",
                         {.input = typical_answers, .file_size_limit = room},
                         typical_cycle.substr(0, room)},
        // Standard output closes, then the interposed close(2) reports a write it lost.
        lost_output_case{
            "ErrorAtClose",
            {.input = typical_answers + "n\n", .environment = preloading(TALLOWICK_FAILING_CLOSE)},
            typical_cycle},
        // The close is interrupted after standard output has closed.
        lost_output_case{"InterruptedClose",
                         {.input = typical_answers + "n\n", .environment = interrupted_close()},
                         typical_cycle},
        // Every write(2) to standard output takes nothing, without an error.
        lost_output_case{"WriteTakesNothing",
                         {.input = two_rounds, .environment = preloading(TALLOWICK_STALLED_WRITE)},
                         ""}),
    case_name);

TEST(Program, WritesEveryByteThoughEachWriteTakesOne)
{
    const program_result run =
        run_program({.input = typical_answers + "n\n",
                     .environment = preloading(TALLOWICK_BYTE_AT_A_TIME_WRITE)});
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_TRUE(run.output == typical_cycle) << "the bytes differ";
}

// What tallowick writes for `count` rounds of the typical answers.
std::string typical_cycles(int count)
{
    std::string output;
    for (int i = 0; i < count; ++i)
        output += typical_cycle;
    return output;
}

// Answers piped in at once are read in one go, so the program never waits after its first
// read: output is written before that read, then only when the buffer fills, and at exit.
struct batch_case {
    const char* name;
    int rounds;
    std::size_t padding;  // blanks before each round's answers
    std::size_t writes;
};

class Batch : public testing::TestWithParam<batch_case> {};

TEST_P(Batch, IsWrittenBeforeTheFirstReadThenAFullBufferAtATime)
{
    const batch_case& c = GetParam();
    const std::string input = rounds(c.rounds, c.padding);
    const std::string expected = typical_cycles(c.rounds);
    ASSERT_LE(input.size(), descriptor_input::capacity) << "the answers must come in one read";

    const program_result run = run_program({.input = input, .out = output_target::message_socket});
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_TRUE(run.output == expected) << "the bytes differ";
    ASSERT_EQ(run.writes.size(), c.writes);
    EXPECT_EQ(run.writes.front(), expected_greeting + prompt(questions[0]));
    for (std::size_t i = 1; i + 1 < run.writes.size(); ++i)
        EXPECT_EQ(run.writes[i].size(), promised_buffer_size) << "write " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, Batch,
    testing::Values(batch_case{"Three", 3, 0, 2},
                    // More than half a read's worth of answers, and less than a buffer's worth
                    // of output: a smaller read than the whole buffer would wait again.
                    batch_case{"TensOfKibibytesEachWay", 40, 1000, 2},
                    // As the README says: 2,000 plans, 2.4 MB of output, cost 38 writes.
                    batch_case{"TwoThousand", 2000, 0, 38}),
    case_name);

// The same promise on every kind of plan: what a plan writes depends on its answers, so no
// kind may add a write of its own.
class BatchOfEveryKind : public testing::TestWithParam<std::tuple<plan_kind, int>> {};

TEST_P(BatchOfEveryKind, IsWrittenBeforeTheFirstReadThenAFullBufferAtATime)
{
    const auto& [plan, count] = GetParam();
    const std::string input = rounds(count, 0, plan.answers);
    ASSERT_LE(input.size(), descriptor_input::capacity) << "the answers must come in one read";
    const dialogue_run expected = run_dialogue_on(input);
    ASSERT_EQ(count_of(expected.output, plan.shows), static_cast<std::size_t>(count))
        << "not a plan of this kind";

    const program_result run = run_program({.input = input, .out = output_target::message_socket});
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_TRUE(run.output == expected.output) << "the bytes differ";
    const std::string first = expected_greeting + prompt(questions[0]);
    const std::size_t rest = expected.output.size() - first.size();
    ASSERT_EQ(run.writes.size(), 1 + (rest + promised_buffer_size - 1) / promised_buffer_size);
    EXPECT_EQ(run.writes.front(), first);
    for (std::size_t i = 1; i + 1 < run.writes.size(); ++i)
        EXPECT_EQ(run.writes[i].size(), promised_buffer_size) << "write " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Plans, BatchOfEveryKind,
                         testing::Combine(testing::ValuesIn(plan_kinds), testing::Values(3, 2000)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "Times" +
                                    std::to_string(std::get<1>(info.param));
                         });

// A write that failed is not made again: what it held never goes out, even when the writes
// after it would go through.
struct failing_write_case {
    const char* name;
    int rounds;
    int failing;  // the write that fails, from 1
};

class OneFailingWrite : public testing::TestWithParam<failing_write_case> {};

TEST_P(OneFailingWrite, EndsTheOutputThereAndFails)
{
    const failing_write_case& c = GetParam();
    auto environment = preloading(TALLOWICK_FAILING_WRITE);
    environment.emplace_back("FAILING_WRITE", std::to_string(c.failing));
    const program_result run = run_program({.input = rounds(c.rounds), .environment = environment});
    // Each write before the failing one went out whole: the greeting, then full buffers.
    const std::size_t first = (expected_greeting + prompt(questions[0])).size();
    const std::size_t written =
        c.failing == 1 ? 0 : first + static_cast<std::size_t>(c.failing - 2) * promised_buffer_size;
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.errors, "");
    EXPECT_TRUE(run.output == typical_cycles(c.rounds).substr(0, written))
        << run.output.size() << " bytes came where " << written << " were due";
}

INSTANTIATE_TEST_SUITE_P(Writes, OneFailingWrite,
                         testing::Values(failing_write_case{"TheGreeting", 1, 1},
                                         failing_write_case{"TheLastOfOneRound", 1, 2},
                                         failing_write_case{"TheFirstFullBuffer", 2000, 2},
                                         failing_write_case{"ALaterFullBuffer", 2000, 5},
                                         failing_write_case{"TheLastOfTwoThousandRounds", 2000,
                                                            38}),
                         case_name);

// Only y or Y goes on, whatever byte the program is sent instead.
struct reply_case {
    const char* name;
    char reply;
    int rounds;
};

class ProgramReply : public testing::TestWithParam<reply_case> {};

TEST_P(ProgramReply, GoesOnOnlyForYOrCapitalY)
{
    const reply_case& c = GetParam();
    const program_result run =
        run_program({.input = typical_answers + c.reply + "\n" + typical_answers + "n\n"});
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_TRUE(run.output == typical_cycles(c.rounds))
        << run.output.size() << " bytes came where " << typical_cycles(c.rounds).size()
        << " were due";
}

INSTANTIATE_TEST_SUITE_P(Replies, ProgramReply,
                         testing::Values(reply_case{"Nul", '\0', 1}, reply_case{"J", 'j', 1},
                                         reply_case{"CapitalJ", 'J', 1},
                                         reply_case{"ByteFF", '\xff', 1}, reply_case{"Y", 'y', 2},
                                         reply_case{"CapitalY", 'Y', 2}),
                         case_name);

// A read error after some of the input ends it just as its end would, wherever it comes.
struct read_error_case {
    const char* name;
    std::string input;  // what comes before the error
    int status;
    std::optional<std::string> output = std::nullopt;  // every byte, where a case pins it
};

class ReadErrorAfterData : public testing::TestWithParam<read_error_case> {};

TEST_P(ReadErrorAfterData, EndsTheInputAsItsEndDoes)
{
    const read_error_case& c = GetParam();
    const program_result run =
        run_program({.input = c.input, .environment = preloading(TALLOWICK_READ_ERROR_AT_END)});
    const dialogue_run ended = run_dialogue_on(c.input);
    EXPECT_EQ(run.exit_status, c.status);
    EXPECT_EQ(ended.status, c.status);
    EXPECT_EQ(run.output, ended.output);
    EXPECT_EQ(run.errors, "");
    if (c.output) {
        EXPECT_EQ(run.output, *c.output);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, ReadErrorAfterData,
    testing::Values(read_error_case{"AtOnce", "", 1},
                    read_error_case{"InBlanksMidRound", "5 30 3 ", 1},
                    read_error_case{"MidNumberMidRound", "5 30 3", 1},
                    read_error_case{"MidTheLastAnswer", "5 30 3 4 2 20 25", 0, typical_cycle},
                    read_error_case{"InBlanksAfterTheLastAnswer", "5 30 3 4 2 20 25 \n", 0},
                    read_error_case{"AfterYes", typical_answers + "y\n", 1},
                    read_error_case{"MidTheLastAnswerOfTheSecondRound",
                                    typical_answers + "y\n5 30 3 4 2 20 25", 0,
                                    typical_cycle + typical_cycle}),
    case_name);

// The fixture itself: a program that reports read errors sees one where the data ends. (cat
// copies a file without reading it unless asked to show what it reads.)
TEST(ReadErrorAtEnd, ReallyFailsTheReadAfterTheData)
{
    auto environment = preloading(TALLOWICK_READ_ERROR_AT_END);
    environment.emplace_back("LC_ALL", "C");
    const program_result run =
        run_program({.input = "5 30", .environment = environment, .shell_command = "exec cat -v"});
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.output, "5 30");
    EXPECT_NE(run.errors.find("Input/output error"), std::string::npos) << run.errors;
}

// Blocks SIGPIPE in the calling thread for as long as it lives, as a parent may have done.
class sigpipe_blocked {
public:
    sigpipe_blocked()
    {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, &before_);
    }
    ~sigpipe_blocked() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    sigpipe_blocked(const sigpipe_blocked&) = delete;
    sigpipe_blocked& operator=(const sigpipe_blocked&) = delete;

private:
    sigset_t before_;
};

TEST(Program, ReaderClosingThePipeEndsItBySigpipe)
{
    const program_result run =
        run_program({.input = typical_answers + "n\n", .out = output_target::broken_pipe});
    EXPECT_EQ(run.signal_number, SIGPIPE);
    EXPECT_FALSE(run.exit_status.has_value());
}

TEST(Program, ReaderClosingThePipeEndsItBySigpipeThoughTheTestBlocksIt)
{
    const sigpipe_blocked blocked;
    const program_result run =
        run_program({.input = typical_answers + "n\n", .out = output_target::broken_pipe});
    EXPECT_EQ(run.signal_number, SIGPIPE);
}

// Standard streams left in non-blocking mode by another program: a pipe that is not ready
// yet is waited for, never taken for the end of input or for lost output.
struct non_blocking_case {
    const char* name;
    std::string input;
    input_source in;
    output_target out;
};

class NonBlockingPipe : public testing::TestWithParam<non_blocking_case> {};

// A program that waits for its peer waits, and tries to read or write, a few times for each
// line of input and each pipe's worth of output: at most hundreds of times in these runs,
// whatever the machine's load. One that tries again and again until the peer is ready, or
// asks again and again whether it is, tries hundreds of thousands of times in the second it
// waits, and tens of thousands even when ten busy processes share its cores.
constexpr long most_attempts_waiting = 5000;
// How late the peer starts to read or write.
constexpr std::chrono::milliseconds late = 1s;

// Every read, write and wait the program made, with its calls counted.
long attempts(const program_result& run)
{
    return run.calls->reads + run.calls->writes + run.calls->waits;
}

TEST_P(NonBlockingPipe, IsWaitedForWithoutSpinningAndChangesNoByteOrStatus)
{
    const non_blocking_case& c = GetParam();
    const dialogue_run expected = run_dialogue_on(c.input);
    const program_result run = run_program({.input = c.input,
                                            .in = c.in,
                                            .out = c.out,
                                            .non_blocking = true,
                                            .peer_delay = late,
                                            .count_calls = true});
    EXPECT_TRUE(run.output == expected.output)
        << run.output.size() << " bytes came where " << expected.output.size() << " were due";
    EXPECT_EQ(run.exit_status, expected.status);
    EXPECT_EQ(run.errors, "");
    ASSERT_TRUE(run.calls.has_value());
    EXPECT_LT(attempts(run), most_attempts_waiting)
        << "tallowick spun instead of waiting for a peer " << late.count() << " ms late";
}

// The count is what tells a spinning program apart: with every wait returning at once, the
// same runs make hundreds of thousands of attempts where a waiting program makes hundreds.
TEST_P(NonBlockingPipe, SpinningWouldBeCounted)
{
    const non_blocking_case& c = GetParam();
    const program_result run = run_program({.input = c.input,
                                            .in = c.in,
                                            .out = c.out,
                                            .non_blocking = true,
                                            .peer_delay = late,
                                            .environment = preloading(TALLOWICK_INSTANT_WAIT),
                                            .count_calls = true});
    ASSERT_TRUE(run.calls.has_value());
    EXPECT_GT(attempts(run), most_attempts_waiting);
}

INSTANTIATE_TEST_SUITE_P(
    Pipes, NonBlockingPipe,
    testing::Values(
        non_blocking_case{"OutputReadLateAndSlowly", rounds(300), input_source::file,
                          output_target::pipe},
        non_blocking_case{"InputWrittenLateAndSlowly", rounds(2), input_source::pipe,
                          output_target::file},
        non_blocking_case{"InputEndingMidRound", "5 30 3\n", input_source::pipe,
                          output_target::file},
        non_blocking_case{"InputFromASocket", rounds(2), input_source::socket, output_target::file},
        non_blocking_case{"BothWays", rounds(30), input_source::pipe, output_target::pipe}),
    case_name);

struct unreadable_input_case {
    const char* name;
    input_source in;
};

class UnreadableInput : public testing::TestWithParam<unreadable_input_case> {};

TEST_P(UnreadableInput, RunsOneRoundOfZeroesAndFails)
{
    const program_result run = run_program({.in = GetParam().in});
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(count_of(run.output, expected_greeting), 1u);
    EXPECT_TRUE(run.output.ends_with(expected_recalculation_question));
    EXPECT_EQ(run.errors, "");
}

INSTANTIATE_TEST_SUITE_P(Sources, UnreadableInput,
                         testing::Values(unreadable_input_case{"Closed", input_source::closed},
                                         unreadable_input_case{"Directory",
                                                               input_source::directory}),
                         case_name);

TEST(Program, MillionDigitAnswerIsTheLargestCoverCharge)
{
    const program_result run =
        run_program({.input = std::string(1'000'000, '9') + "\n30 3 4 2 20 25\nn\n"});
    EXPECT_EQ(run.exit_status, 1) << "too large for its field";
    EXPECT_NE(run.output.find(remark("What is this a fund raiser?")), std::string::npos);
}

// True when the file holds `count` cycles of the typical answers and nothing more: read a cycle
// at a time, as the output of a long run is tens of megabytes.
bool holds_typical_cycles(const std::filesystem::path& path, int count)
{
    std::ifstream file(path, std::ios::binary);
    std::string cycle(typical_cycle.size(), '\0');
    for (int i = 0; i < count; ++i) {
        if (!file.read(cycle.data(), std::ssize(cycle)) || cycle != typical_cycle)
            return false;
    }
    return file.peek() == std::ifstream::traits_type::eof();
}

// Runs tallowick on what the shell command `feed` writes, `round_count` rounds of the
// typical answers, and returns the largest resident set of tallowick alone, as GNU time
// measures it: the harness's own figure counts the pages its fork copied from this test too.
long peak_memory_kib(const std::string& feed, int round_count = 1)
{
    const scratch_folder folder("peak");
    // AddressSanitizer holds freed memory back for a while to catch its use, so that a long
    // run grows without keeping anything; without the hold, memory that is kept still shows.
    const program_result run =
        run_program({.environment = {{"ASAN_OPTIONS", "quarantine_size_mb=0"}},
                     .shell_command = feed + " | /usr/bin/time -f %M -o peak tallowick >out",
                     .directory = folder.path(),
                     .time_limit = 60s});
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_TRUE(holds_typical_cycles(folder.path() / "out", round_count)) << "the output differs";
    return std::stol(file_contents(folder.path() / "peak"));
}

// What a run may take over a plain plan's peak, though it keeps nothing of what it read or
// planned: the noise of a process's pages, or, where AddressSanitizer is built in, its
// runtime, which grows by itself over a long run (by 1.2 MB with g++ 14's).
#if TALLOWICK_ADDRESS_SANITIZER
constexpr long spare_kib = 4096;
#else
constexpr long spare_kib = 512;
#endif

const std::string one_plain_plan = "printf '5 30 3 4 2 20 25 n'";

// The zeros of the huge answer below: a hundred million where optimised. Unoptimised, as the
// sanitizers' build is, a character takes near a hundred nanoseconds, and a hundred million of
// them half the time limit on a busy machine; ten million show the same there, as keeping them
// would take 10 MB, more than twice the spare, and the rest of the input still follows.
#if defined(__OPTIMIZE__)
constexpr long huge_answer_zeros = 100'000'000;
#else
constexpr long huge_answer_zeros = 10'000'000;
#endif

TEST(Program, HugeAnswerIsReadInConstantMemory)
{
    const long plain = peak_memory_kib(one_plain_plan);
    // Five, then a tail that changes nothing at this precision but must all be read.
    const long long_answer =
        peak_memory_kib("{ printf 5.; head -c " + std::to_string(huge_answer_zeros) +
                        " /dev/zero | tr '\\0' 0; printf '1 30 3 4 2 20 25 n'; }");
    // Keeping the answer would take a byte a digit, 100 MB or 10 MB.
    EXPECT_LE(long_answer, plain + spare_kib);
}

// The shell command that writes `count` rounds of the typical answers, answered y but the last.
std::string typical_rounds_feed(int count)
{
    return "{ yes '5 30 3 4 2 20 25 y' | head -n " + std::to_string(count - 1) +
           "; echo '5 30 3 4 2 20 25 n'; }";
}

TEST(Program, TwiceTheRoundsTakeNoMoreMemory)
{
    // Both runs are long past the warm-up of any allocator, a sanitizer's too, which is over
    // within 2,000 rounds, so only what the rounds keep sets them apart, beside the noise of a
    // process's pages (up to 450 KiB apart with AddressSanitizer). A round that kept as little
    // as malloc's smallest block, 32 bytes, would add 937 KiB over the second run's rounds more.
    constexpr int rounds = 30'000;
    constexpr long noise_kib = 768;
    const long once = peak_memory_kib(typical_rounds_feed(rounds), rounds);
    const long twice = peak_memory_kib(typical_rounds_feed(2 * rounds), 2 * rounds);
    EXPECT_LE(twice, once + noise_kib);
}

// A locale whose decimal point is a comma, built into the build tree by localedef.
const std::vector<std::pair<std::string, std::string>> comma_locale = {
    {"LOCPATH", TALLOWICK_TEST_LOCPATH}, {"LC_ALL", "de_DE.UTF-8"}, {"LANG", "de_DE.UTF-8"}};

TEST(Program, CommaDecimalLocaleReallyHasACommaDecimalPoint)
{
    // Asked of locale(1), in a process of its own: glibc keeps what it reads under LOCPATH for
    // the life of the process, which a leak check would take for a leak.
    const program_result run =
        run_program({.environment = comma_locale, .shell_command = "locale decimal_point"});
    EXPECT_EQ(run.output, ",\n") << "localedef did not build de_DE.UTF-8 into the build tree";
    EXPECT_EQ(run.errors, "");
}

TEST(Program, CommaDecimalLocaleChangesNoByte)
{
    // 2.5 guests make 30 beers: -0 cases, and $28.50 once the door and liquor are counted.
    const std::string input = "5 2.5 3 4 2 20.5 25\ny\n1,5 30 3 4 2 20 25\nn\n";
    const program_result plain = run_program({.input = input});
    const program_result comma = run_program({.input = input, .environment = comma_locale});
    EXPECT_EQ(comma.output, plain.output);
    EXPECT_EQ(comma.exit_status, plain.exit_status);
    EXPECT_NE(comma.output.find("You will need " GREEN "-0" WHITE), std::string::npos);
    EXPECT_NE(comma.output.find("Your cost will be " RED "$28.50"), std::string::npos);
    EXPECT_NE(comma.output.find(remark("What an odd cover charge.")), std::string::npos)
        << "1,5 must read as 1";
    EXPECT_EQ(comma.exit_status, 1) << "the comma cannot start the next answer";
}

// A locale the environment names but the system lacks changes nothing either: the number
// reader's own locale is the "C" one, never the environment's.
TEST(Program, MissingLocaleChangesNoByte)
{
    const std::string input = typical_answers + "n\n";
    const program_result missing =
        run_program({.input = input, .environment = {{"LC_ALL", "xx_XX.UTF-8"}}});
    EXPECT_EQ(missing.signal_number, std::nullopt);
    EXPECT_EQ(missing.exit_status, 0);
    EXPECT_EQ(missing.output, typical_cycle);
}

// What the terminal shows: the transcript with each typed answer echoed after its prompt.
std::string typical_screen()
{
    std::string screen = typical_cycle;
    std::size_t from = 0;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        from = screen.find(questions[i], from) + questions[i].size();
        screen.insert(from, typical_replies[i] + "\n");
    }
    return screen;
}

TEST(Program, OnATerminalEachPromptShowsBeforeTheProgramWaits)
{
    terminal_session terminal;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        ASSERT_TRUE(terminal.wait_for(questions[i])) << "never shown: " << questions[i];
        terminal.type(typical_replies[i] + "\n");
    }
    EXPECT_EQ(terminal.wait_for_exit(), 0);
    EXPECT_EQ(terminal.screen(), typical_screen());
}

struct signal_case {
    const char* name;
    int signal;
};

class SignalAtThePrompt : public testing::TestWithParam<signal_case> {};

// The program keeps no handler of its own: a signal that ends it leaves no colour reset, no
// line break and no exit status of its choosing, only the death by the signal.
TEST_P(SignalAtThePrompt, EndsTheProgramByThatSignalWithNothingMoreWritten)
{
    terminal_session terminal;
    ASSERT_TRUE(terminal.wait_for(questions[0]));
    terminal.send(GetParam().signal);
    EXPECT_EQ(terminal.wait_for_signal_death(), GetParam().signal);
    EXPECT_EQ(terminal.screen(), expected_greeting + prompt(questions[0]));
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalAtThePrompt,
                         testing::Values(signal_case{"Interrupt", SIGINT},
                                         signal_case{"Terminate", SIGTERM}),
                         case_name);

}  // namespace
