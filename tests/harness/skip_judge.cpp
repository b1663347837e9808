// SPDX-License-Identifier: MIT
// Where a skip is judged against the table, and how the verdict is shown.
#include "skip_judge.h"

#include <cstdio>
#include <string>

#include "expected_skips.h"

namespace {

// The skip that a skipped test's result records, whose place its failure is reported at.
const testing::TestPartResult& skip_of(const testing::TestResult& result)
{
    int part = 0;
    while (!result.GetTestPartResult(part).skipped())
        ++part;
    return result.GetTestPartResult(part);
}

}  // namespace

void skip_judge::OnTestEnd(const testing::TestInfo& test)
{
    if (!test.result()->Skipped())
        return;
    const std::string name = std::string(test.test_suite_name()) + "." + test.name();
    if (const expected_skip* skip = expected_skip_of(name)) {
        ++expected_;
        std::printf("expected skip: %s: %.*s\n", name.c_str(),
                    static_cast<int>(skip->reason.size()), skip->reason.data());
        std::fflush(stdout);
        return;
    }
    const testing::TestPartResult& skip = skip_of(*test.result());
    ADD_FAILURE_AT(skip.file_name(), skip.line_number())
        << name << " skipped where no expected skip allows it";
}
