// SPDX-License-Identifier: MIT
// GoogleTest's result printer, holding each skip to the table of expected skips: an allowed
// skip is shown with the line ctest counts as a skip, any other as a failure, in words that
// ctest's skip pattern for GoogleTest does not match.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class skip_checking_printer : public testing::TestEventListener {
public:
    explicit skip_checking_printer(testing::TestEventListener* printer) : printer_(printer) {}

    // The tests that skipped where no expected skip allows it.
    const std::vector<std::string>& unexpected_skips() const { return unexpected_; }

    void OnTestEnd(const testing::TestInfo& test) override;
    void OnTestIterationEnd(const testing::UnitTest& run, int iteration) override;

    void OnTestProgramStart(const testing::UnitTest& run) override
    {
        printer_->OnTestProgramStart(run);
    }
    void OnTestIterationStart(const testing::UnitTest& run, int iteration) override
    {
        printer_->OnTestIterationStart(run, iteration);
    }
    void OnEnvironmentsSetUpStart(const testing::UnitTest& run) override
    {
        printer_->OnEnvironmentsSetUpStart(run);
    }
    void OnEnvironmentsSetUpEnd(const testing::UnitTest& run) override
    {
        printer_->OnEnvironmentsSetUpEnd(run);
    }
    void OnTestSuiteStart(const testing::TestSuite& suite) override
    {
        printer_->OnTestSuiteStart(suite);
    }
#ifndef GTEST_REMOVE_LEGACY_TEST_CASEAPI_
    void OnTestCaseStart(const testing::TestCase& suite) override
    {
        printer_->OnTestCaseStart(suite);
    }
    void OnTestCaseEnd(const testing::TestCase& suite) override
    {
        printer_->OnTestCaseEnd(suite);
    }
#endif
    void OnTestStart(const testing::TestInfo& test) override
    {
        printer_->OnTestStart(test);
    }
    void OnTestDisabled(const testing::TestInfo& test) override
    {
        printer_->OnTestDisabled(test);
    }
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        printer_->OnTestPartResult(result);
    }
    void OnTestSuiteEnd(const testing::TestSuite& suite) override
    {
        printer_->OnTestSuiteEnd(suite);
    }
    void OnEnvironmentsTearDownStart(const testing::UnitTest& run) override
    {
        printer_->OnEnvironmentsTearDownStart(run);
    }
    void OnEnvironmentsTearDownEnd(const testing::UnitTest& run) override
    {
        printer_->OnEnvironmentsTearDownEnd(run);
    }
    void OnTestProgramEnd(const testing::UnitTest& run) override
    {
        printer_->OnTestProgramEnd(run);
    }

private:
    std::unique_ptr<testing::TestEventListener> printer_;
    std::vector<std::string> unexpected_;
};
