// SPDX-License-Identifier: MIT
// The tests' main: GoogleTest's own, but for a failure outside every test, in a suite's or the
// environment's set-up, which ends the run at once as failed. GoogleTest would go on to report
// the tests it then keeps from running as skipped, and ctest would count the run as skipped.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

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

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // After the printer, so that the failure is shown first.
    testing::UnitTest::GetInstance()->listeners().Append(new setup_failure_ends_the_run);
    return RUN_ALL_TESTS();
}
