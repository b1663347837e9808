// SPDX-License-Identifier: MIT
// The real executable's standard streams as a system may treat them: a reader that goes away
// while SIGPIPE is ignored, a peer later than any time limit, a steady rain of signals.
#include <gtest/gtest.h>

#include "named_cases.h"
#include "preloading.h"
#include "program_runner.h"
#include "test_support.h"

namespace {

using namespace std::chrono_literals;

struct ignored_sigpipe_case {
    const char* name;
    std::string input;
    std::string command;
    output_target out;
};

class IgnoredSigpipe : public testing::TestWithParam<ignored_sigpipe_case> {};

// The write fails with EPIPE instead of the signal ending the program: the plan is lost.
TEST_P(IgnoredSigpipe, ReaderGoneFailsTheRun)
{
    const ignored_sigpipe_case& c = GetParam();
    const program_result run =
        run_program({.input = c.input, .out = c.out, .shell_command = c.command});
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.signal_number, std::nullopt);
    EXPECT_EQ(run.errors, "");
}

INSTANTIATE_TEST_SUITE_P(
    Readers, IgnoredSigpipe,
    testing::Values(
        ignored_sigpipe_case{"GoneBeforeTheFirstWrite", typical_answers + "n\n",
                             "trap '' PIPE; tallowick", output_target::broken_pipe},
        // Far more output than the pipe holds comes after the reader has taken 100 bytes.
        ignored_sigpipe_case{"GoneAfterAHundredBytes", rounds(300),
                             "trap '' PIPE; tallowick | head -c 100 >/dev/null; "
                             "exit ${PIPESTATUS[0]}",
                             output_target::file}),
    case_name);

struct stream_case {
    const char* name;
    std::string input;
    input_source in;
    output_target out;
    bool non_blocking;
};

// With a fixture preloaded, runs as the same input run in-process does: every byte and status.
void expect_unchanged(const stream_case& c, const char* fixture)
{
    const dialogue_run expected = run_dialogue_on(c.input);
    const program_result run = run_program({.input = c.input,
                                            .in = c.in,
                                            .out = c.out,
                                            .non_blocking = c.non_blocking,
                                            .peer_delay = c.non_blocking ? 100ms : 0ms,
                                            .environment = preloading(fixture)});
    EXPECT_TRUE(run.output == expected.output)
        << run.output.size() << " bytes came where " << expected.output.size() << " were due";
    EXPECT_EQ(run.exit_status, expected.status);
    EXPECT_EQ(run.errors, "");
}

class LatePeer : public testing::TestWithParam<stream_case> {};

// Every wait with a time limit finds it passed: a peer later than any limit.
TEST_P(LatePeer, IsWaitedForHoweverLate)
{
    expect_unchanged(GetParam(), TALLOWICK_EXPIRED_TIMEOUTS);
}

INSTANTIATE_TEST_SUITE_P(Pipes, LatePeer,
                         testing::Values(stream_case{"InputWritten", rounds(2), input_source::pipe,
                                                     output_target::file, true},
                                         stream_case{"OutputRead", rounds(300), input_source::file,
                                                     output_target::pipe, true},
                                         stream_case{"BothWays", rounds(30), input_source::pipe,
                                                     output_target::pipe, true}),
                         case_name);

class SignalRain : public testing::TestWithParam<stream_case> {};

TEST_P(SignalRain, ChangesNoByteOrStatus)
{
    expect_unchanged(GetParam(), TALLOWICK_INTERRUPTED_CALLS);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, SignalRain,
    testing::Values(stream_case{"Files", rounds(2), input_source::file, output_target::file, false},
                    stream_case{"LatePipesBothWays", rounds(30), input_source::pipe,
                                output_target::pipe, true},
                    stream_case{"InputEndingMidRound", "5 30 3\n", input_source::pipe,
                                output_target::file, true}),
    case_name);

}  // namespace
