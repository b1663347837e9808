// SPDX-License-Identifier: MIT
// The harness that runs the program: past its time limit it ends every process a run started.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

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

}  // namespace
