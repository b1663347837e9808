// SPDX-License-Identifier: MIT
// Where a skip is judged against the table, and how each outcome is shown.
#include "skip_checking_printer.h"

#include <cstdio>

#include "expected_skips.h"

void skip_checking_printer::OnTestEnd(const testing::TestInfo& test)
{
    if (!test.result()->Skipped()) {
        printer_->OnTestEnd(test);
        return;
    }
    const std::string name = std::string(test.test_suite_name()) + "." + test.name();
    if (const expected_skip* skip = expected_skip_of(name)) {
        printer_->OnTestEnd(test);
        std::printf("%.*s%s: %.*s\n", static_cast<int>(expected_skip_line.size()),
                    expected_skip_line.data(), name.c_str(), static_cast<int>(skip->reason.size()),
                    skip->reason.data());
    } else {
        std::printf("[  FAILED  ] %s, which skipped where no expected skip allows it\n",
                    name.c_str());
        unexpected_.push_back(name);
    }
    std::fflush(stdout);
}

void skip_checking_printer::OnTestIterationEnd(const testing::UnitTest& run, int iteration)
{
    // GoogleTest's summary would list these as skipped, and ctest would believe it.
    if (unexpected_.empty()) {
        printer_->OnTestIterationEnd(run, iteration);
        return;
    }
    std::printf("[  FAILED  ] %zu tests skipped where no expected skip allows it:\n",
                unexpected_.size());
    for (const std::string& name : unexpected_)
        std::printf("[  FAILED  ] %s\n", name.c_str());
    std::fflush(stdout);
}
