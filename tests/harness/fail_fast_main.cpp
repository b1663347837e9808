// SPDX-License-Identifier: MIT
// The tests' main: GoogleTest's own, but for a failure outside every test, in a suite's or the
// environment's set-up, which ends the run at once as failed. GoogleTest would go on to report
// the tests it then keeps from running as skipped, and ctest would count the run as skipped.
// A test that hangs ends the run as failed too, however the executable was started, and so
// does a skip that the table of expected skips does not allow (a failure of the test that
// skipped), a run in which most skip, or a test disabled by its name.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "skip_judge.h"

namespace {

// Tells a test's own failures from the others by the test events around them: GoogleTest's
// own record of the running test is locked while a failure is reported.
class setup_failure_ends_the_run : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override { in_test_ = true; }
    void OnTestEnd(const testing::TestInfo&) override { in_test_ = false; }
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (result.failed() && !in_test_) {
            std::fflush(stdout);
            std::_Exit(EXIT_FAILURE);
        }
    }

private:
    bool in_test_ = false;
};

// Ends the run as failed when one test takes longer than TALLOWICK_TEST_TIME_LIMIT seconds, as
// ctest does, so that a run started without ctest cannot hang either.
class hang_ends_the_run : public testing::EmptyTestEventListener {
public:
    hang_ends_the_run() { std::signal(SIGALRM, report_and_end); }
    void OnTestStart(const testing::TestInfo& test) override
    {
        message = std::string("[  FAILED  ] ") + test.test_suite_name() + "." + test.name() +
                  ", which did not finish within " + std::to_string(TALLOWICK_TEST_TIME_LIMIT) +
                  " s\n";
        alarm(TALLOWICK_TEST_TIME_LIMIT);
    }
    void OnTestEnd(const testing::TestInfo&) override { alarm(0); }

private:
    static inline std::string message;

    static void report_and_end(int)
    {
        // Only async-signal-safe calls here: the test is stopped wherever it was.
        [[maybe_unused]] const ssize_t written =
            write(STDOUT_FILENO, message.data(), message.size());
        std::_Exit(EXIT_FAILURE);
    }
};

// The tests disabled by name, which every run would leave out unseen: a test is removed, or
// skipped where the table allows, never disabled.
std::string disabled_tests(const testing::UnitTest& run)
{
    std::string names;
    for (int i = 0; i < run.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *run.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(j)->name();
            if (name.starts_with("DISABLED_") || name.find(".DISABLED_") != std::string::npos)
                names += " " + name;
        }
    }
    return names;
}

// Whether more than half of the tests that ran skipped.
bool most_skipped(const testing::UnitTest& run)
{
    return run.skipped_test_count() * 2 > run.test_to_run_count();
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    // After GoogleTest's printer, so that the failure is shown first.
    listeners.Append(new setup_failure_ends_the_run);
    listeners.Append(new hang_ends_the_run);
    // Last, so that a test's end reaches it first: see skip_judge.
    auto* const skips = new skip_judge;
    listeners.Append(skips);
    const int status = RUN_ALL_TESTS();
    const std::string disabled = disabled_tests(*testing::UnitTest::GetInstance());
    if (!disabled.empty() && !GTEST_FLAG_GET(list_tests)) {
        std::printf("[  FAILED  ] disabled, so never run:%s\n", disabled.c_str());
        return EXIT_FAILURE;
    }
    if (testing::UnitTest::GetInstance()->test_to_run_count() > 1 &&
        most_skipped(*testing::UnitTest::GetInstance())) {
        std::printf("[  FAILED  ] most of the tests skipped\n");
        return EXIT_FAILURE;
    }
    return status == 0 && skips->any_expected_skip() ? expected_skip_status : status;
}
