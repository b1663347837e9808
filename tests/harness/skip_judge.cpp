// SPDX-License-Identifier: MIT
// Where a skip is judged against the table, and how the verdict is shown.
#include "skip_judge.h"

#include <cstdio>

#include "expected_skips.h"

void skip_judge::OnTestEnd(const testing::TestInfo& test)
{
    if (!test.result()->Skipped())
        return;
    const std::string name = std::string(test.test_suite_name()) + "." + test.name();
    if (const expected_skip* skip = expected_skip_of(name)) {
        ++expected_;
        std::printf("expected skip: %s: %.*s\n", name.c_str(),
                    static_cast<int>(skip->reason.size()), skip->reason.data());
    } else {
        std::printf("[  FAILED  ] %s, which skipped where no expected skip allows it\n",
                    name.c_str());
        unexpected_.push_back(name);
    }
    std::fflush(stdout);
}
