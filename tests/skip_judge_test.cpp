// SPDX-License-Identifier: MIT
// The skips that the build's check of ctest's verdicts asks for with TALLOWICK_SKIP_ON_REQUEST
// (tests/checks/skip_verdict_test.cmake): one that the table allows only then, and one that
// it never allows. Without the request both pass.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "expected_skips.h"

namespace {

bool skip_requested()
{
    return std::getenv("TALLOWICK_SKIP_ON_REQUEST") != nullptr;
}

std::string this_test()
{
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    return std::string(test.test_suite_name()) + "." + test.name();
}

}  // namespace

TEST(SkipJudge, AllowedSkipOnRequest)
{
    ASSERT_EQ(expected_skip_of(this_test()) != nullptr, skip_requested());
    if (skip_requested())
        GTEST_SKIP() << "asked to by TALLOWICK_SKIP_ON_REQUEST";
}

TEST(SkipJudge, UnallowedSkipOnRequest)
{
    ASSERT_EQ(expected_skip_of(this_test()), nullptr);
    if (skip_requested())
        GTEST_SKIP() << "asked to by TALLOWICK_SKIP_ON_REQUEST";
}
