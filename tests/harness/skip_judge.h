// SPDX-License-Identifier: MIT
// Holds each skip to the table of expected skips, and tells the exit status that says so.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What the tests' main returns when every test that ran passed but for expected skips: ctest
// counts such a run as skipped by this status alone (SKIP_RETURN_CODE), never by what it
// printed, so that a run that fails after printing a skip still fails.
inline constexpr int expected_skip_status = 77;

class skip_judge : public testing::EmptyTestEventListener {
public:
    void OnTestEnd(const testing::TestInfo& test) override;

    // The tests that skipped where no expected skip allows it.
    const std::vector<std::string>& unexpected_skips() const { return unexpected_; }
    bool any_expected_skip() const { return expected_ > 0; }

private:
    std::vector<std::string> unexpected_;
    int expected_ = 0;
};
