// SPDX-License-Identifier: MIT
// The harness that runs the program: past its time limit it ends every process a run started,
// and it counts the program's calls as its kernel does, or fails the test.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <csignal>
#include <sstream>
#include <thread>

#include "program_runner.h"
#include "test_support.h"

namespace {

using namespace std::chrono_literals;

// True once process `pid` has ended, within five seconds: it is gone, or is a zombie that its
// new parent has yet to reap.
bool ends_soon(pid_t pid)
{
    for (int i = 0; i < 500; ++i) {
        const char state = proc_state("/proc/" + std::to_string(pid) + "/stat");
        if (state == '?' || state == 'Z')
            return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

TEST(ProgramRunner, EndsEveryProcessOfARunPastItsTimeLimit)
{
    // A pipeline that outlives the limit, as a documented example would if tallowick hung:
    // the shell's children hold the output pipe open, so the harness hangs with them unless
    // it ends them too.
    const scratch_folder folder("deadline");
    const std::string stage = "sh -c 'echo $$ >>pids; exec sleep 60'";
    program_result run;
    EXPECT_NONFATAL_FAILURE(run = run_program({.out = output_target::pipe,
                                               .shell_command = stage + " | " + stage,
                                               .directory = folder.path(),
                                               .time_limit = 1s}),
                            "did not finish within 1000 ms");
    EXPECT_FALSE(run.exit_status.has_value());
    std::istringstream pids(file_contents(folder.path() / "pids"));
    int stages = 0;
    for (pid_t pid = 0; pids >> pid; ++stages)
        EXPECT_TRUE(ends_soon(pid)) << "process " << pid << " outlived the run";
    EXPECT_EQ(stages, 2);
}

program_result run_counted(int round_count)
{
    return run_program(
        {.input = rounds(round_count), .out = output_target::message_socket, .count_calls = true});
}

// Each write(2) comes to a message socket as a message of its own. The program's every write
// is counted once: the runs differ by as many writes as messages, whatever a sanitizer's
// runtime writes besides.
TEST(ProgramRunner, CountsEveryWriteTheProgramMakes)
{
    const program_result fewer = run_counted(300);
    const program_result more = run_counted(1200);
    ASSERT_TRUE(fewer.calls.has_value() && more.calls.has_value());
    ASSERT_GT(more.writes.size(), fewer.writes.size());
    EXPECT_EQ(more.calls->writes - fewer.calls->writes,
              static_cast<long>(more.writes.size() - fewer.writes.size()));
}

// A program ended by a signal leaves no count: the test fails instead of taking it as zero.
TEST(ProgramRunner, FailsARunWhoseCallsCouldNotBeCounted)
{
    program_result run;
    EXPECT_NONFATAL_FAILURE(run = run_program({.input = typical_answers + "n\n",
                                               .out = output_target::broken_pipe,
                                               .count_calls = true}),
                            "left no count of its calls");
    EXPECT_EQ(run.signal_number, SIGPIPE);
    EXPECT_FALSE(run.calls.has_value());
}

}  // namespace
