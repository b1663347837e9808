// SPDX-License-Identifier: MIT
// Holds each skip to the table of expected skips, and tells the exit status that says so.
#pragma once

#include <gtest/gtest.h>

// What the tests' main returns when every test that ran passed but for expected skips: ctest
// counts such a run as skipped by this status (SKIP_RETURN_CODE), and a skip that the table
// does not allow never reaches ctest as one.
inline constexpr int expected_skip_status = 77;

// Appended after every listener that handles OnTestPartResult, so that a test's end reaches it
// before the others and GoogleTest's printer: a skip the table does not allow is failed there,
// in the test that skipped, and the output shows that test failed, never the skip marker
// ("[  SKIPPED ]") that gtest_discover_tests has ctest count as a skip whatever the status.
class skip_judge : public testing::EmptyTestEventListener {
public:
    void OnTestEnd(const testing::TestInfo& test) override;

    bool any_expected_skip() const { return expected_ > 0; }

private:
    int expected_ = 0;
};
