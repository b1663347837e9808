// SPDX-License-Identifier: MIT
// The remark shape: a line of its own after an empty one.
#include <gtest/gtest.h>

#include <sstream>

#include "console/print_remark.h"
#include "test_support.h"

namespace {

TEST(PrintRemark, StandsOnItsOwnLineAfterAnEmptyOne)
{
    std::ostringstream out;
    print_remark(out, "Now that's a party!");
    EXPECT_EQ(out.str(), "\n" WHITE "Now that's a party!\n");
}

}  // namespace
